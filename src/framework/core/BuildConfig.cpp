#include "framework/core/BuildConfig.h"

#include "engine/core/Immortal.h"

namespace tarvo {

BuildConfig& buildConfig() { return engine::immortal<BuildConfig>(); }

}  // namespace tarvo
