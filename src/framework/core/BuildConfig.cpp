/*
 * Fills the secrets and keys of the single shared configuration from the built-in constants, while
 * the remaining fields keep the defaults written in the class.
 */
#include "framework/core/BuildConfig.h"

#include "BuiltInKeys.h"
#include "engine/core/Immortal.h"

namespace tarvo {

BuildConfig::BuildConfig()
    : defaultSecretToken(builtInKey::kDefaultSecretToken),
      paymentSecret(builtInKey::kPaymentSecret),
      uploadSalt(builtInKey::kUploadSalt),
      gameDataKey(builtInKey::kGameDataKey),
      languageKey(builtInKey::kLanguageKey),
      packetKey(builtInKey::kPacketKey),
      gatePacketKey(builtInKey::kGatePacketKey) {}

BuildConfig& buildConfig() { return engine::immortal<BuildConfig>(); }

}  // namespace tarvo
