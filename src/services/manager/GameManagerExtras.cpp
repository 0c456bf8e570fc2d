// Sound and vibration as the settings allow, the language, pictures, and what the online mode keeps.
#include <cstdlib>
#include <string_view>

#include "engine/core/Events.h"
#include "engine/files/UserDefaults.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/shell/Shell.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/EventNames.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/native/NativeUtils.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/Factories.h"
#include "services/account/UserSDK.h"
#include "services/manager/GameManager.h"
#include "services/online/NetClient.h"
#include "services/records/catalogue/HomeInfo.h"

namespace kavo {
namespace {

using namespace tarvo::key;

/// How long the phone buzzes.
constexpr int kVibrationTime = 100;  // ms

constexpr char kVietnameseCode[] = "vi";
constexpr char kEnglishCode[] = "en";
// The modulus in changeLanguage, so it must equal the number of language indices that can be
// stepped through.
constexpr int kLanguageCount = 2;

// One name serves twice: as the member looked up in the address configuration and as the key under
// which the flag is kept in the user defaults.
constexpr char kReviewKey[] = "review";
constexpr char kServerModeKey[] = "serverMode";
constexpr char kHotline[] = "hotline";
constexpr char kResourceUrl[] = "RESOURCE_URL";

/// The live servers' gate as the switch between the servers knows it.
constexpr int kLiveGateBuild = 1;
constexpr int kGatePlatform = 2;
constexpr char kLiveGateVersion[] = "2.0.0";

/// As the host tells it: the phone's shell when it starts the game, a desktop from its locale.
bool deviceSpeaksVietnamese() { return engine::deviceLanguage() == kVietnameseCode; }

}  // namespace

// Sound and vibration.

void GameManager::play(const std::string& name, bool loop) {
  // Without a stored choice sound counts as on. The base class is named so that the call reaches
  // its version and not this one again.
  if (setting_->getAsBool(kSound, true)) BaseManager::play(name, loop);
}

void GameManager::vibrate() {
  if (setting_->getAsBool(kVibrate, true)) tarvo::NativeUtils::getInstance()->vibrate(kVibrationTime);
}

// Language.

int GameManager::getLanguage() const {
  // A stored choice wins over the device's language. Whatever is stored other than Vietnamese
  // reads as English, so the result is one of the two.
  if (setting_->haskey(kLanguage))
    return setting_->getAsInt(kLanguage) == kVietnamese ? kVietnamese : kEnglish;
  return deviceSpeaksVietnamese() ? kVietnamese : kEnglish;
}

// The index is set before the texts are loaded, because languageId() reads it to choose the code.
// The choice is also stored, and from then on getLanguage() no longer asks the device.
void GameManager::setLanguage(int index) {
  languageIndex_ = index;
  setting_->set(kLanguage, index);
  tarvo::Language::getInstance()->loadLanguage(languageId());
}

// Steps to the next index and wraps round: 0 gives 1, and 1 gives (1 + 1) % 2 = 0. The picture is
// chosen after the step, so the caller gets the one for the new language.
engine::Shared<engine::Texture> GameManager::changeLanguage() {
  setLanguage((languageIndex_ + 1) % kLanguageCount);
  return textureForLanguage();
}

std::string GameManager::languageId() {
  return languageIndex_ == kVietnamese ? kVietnameseCode : kEnglishCode;
}

engine::Shared<engine::Texture> GameManager::textureForLanguage() const {
  return engine::textures::load(languageIndex_ == kVietnamese ? "splash_vi.png" : "splash_en.png");
}

// Pictures.

void GameManager::loadPlist(const std::string& path) { engine::frames::loadAtlas(path); }

void GameManager::downloadImage(uint64_t id, uint64_t version, engine::Sprite* sprite, ResouceType kind) {
  // An id of 0 stands for no picture: nothing is requested and the sprite is left as it is.
  if (id != 0) Resource::getInstance()->download(sprite, id, version, kind);
}

// The named frame, if there is one, is put on the sprite at once and stands in until the picture
// at the address has arrived. A frame that is not found leaves the sprite's present look.
void GameManager::setImage(const std::string& url, const std::string& /*unused*/, engine::Sprite* sprite,
                           const std::string& frameName) {
  if (!sprite) return;
  if (!frameName.empty()) {
    if (const auto frame = tarvo::getSpriteFrame(frameName)) sprite->setSpriteFrame(frame);
  }
  tarvo::ResourceManager::getInstance()->downloadResource(
      sprite, url, [](const std::string& path, engine::RefCounted* subject, engine::RefCounted*) {
        if (auto* shown = dynamic_cast<engine::Sprite*>(subject)) {
          if (const auto texture = engine::textures::load(path)) shown->setTexture(texture);
        }
      });
}

void GameManager::upload(int64_t kind, const void* bytes, size_t length, int type, int64_t id, int resize) {
  uploader_.upload(kind, bytes, length, type, id, resize);
}

// What the online mode keeps.

void GameManager::updateGold(int64_t gold) {
  // The record is changed before the news goes out, so that a listener that reads the gold gets
  // the new amount.
  userInfo_->setGold(gold);
  notifyChangeProfile();
}

void GameManager::notifyChangeProfile() { engine::events::announce(tarvo::eventName::kChangeProfile); }

void GameManager::updateHome(const tarvo::ZrObject* home) {
  // Made at the first update and filled again by later ones, so a pointer to it stays good between
  // updates.
  if (!homeInfo_) homeInfo_ = engine::make<HomeInfo>();
  homeInfo_->updateData(home);
}

void GameManager::updateServerLang(tarvo::ZrObject* texts) {
  tarvo::Language::getInstance()->setServerLanguage(texts);
}

// The new configuration replaces the old one whole, so linkByKey() and urlBy() answer from it at
// once. The hotline and the review flag are copies that outlive it: an update without them leaves
// the earlier values. The resource address is passed on at every update.
void GameManager::updateUrlConfig(engine::Shared<tarvo::ZrObject> config) {
  urlConfig_ = std::move(config);
  const tarvo::ZrObject& urls = tarvo::ZrObject::orNull(urlConfig_.get());
  if (urls.hasKey(kHotline)) hotline_ = urls.getStringByKey(kHotline);
  if (urls.hasKey(kReviewKey)) review_ = urls[kReviewKey].asBool();
  engine::userDefaults::set(kReviewKey, review_);
  Resource::getInstance()->setResourceUrl(urls.getStringByKey(kResourceUrl));
}

// Going through orNull lets a link be asked for before any configuration has come.
std::string GameManager::linkByKey(std::string_view key) const {
  return tarvo::ZrObject::orNull(urlConfig_.get()).getStringByKey(key);
}

// Pictures are spread over folders by the millions and the thousands of their id: 1234567 gives
// "1/234/1234567" after the resource address, or "1/234/avatar_1234567" for an avatar, and 42
// gives "0/0/42". An id that does not start with a number falls under "0/0/". The address is
// joined on without a separator, so it has to bring its own closing slash.
std::string GameManager::urlBy(const std::string& id, const std::string& /*unused*/, ResouceType kind) const {
  const uint64_t number = std::strtoull(id.c_str(), nullptr, 10);
  return linkByKey(kResourceUrl) + std::to_string(number / 1'000'000) + "/" +
         std::to_string(number / 1000 % 1000) + "/" + (kind == ResouceType::Avatar ? "avatar_" : "") + id;
}

// The table is rebuilt from nothing, so a key that the new data lacks does not linger. Keys come
// as text and are turned into numbers: "2" files its bets under 2, and text that is not a number
// files them under 0. Bets keep the order of the list.
void GameManager::updateBetLevel(const tarvo::ZrObject* levels) {
  betLevels_.clear();
  for (const auto& [key, list] : tarvo::ZrObject::orNull(levels).members()) {
    std::vector<int>& bets = betLevels_[std::atoi(key.c_str())];
    for (const auto& bet : list->elements()) bets.push_back(bet->asInt());
  }
}

void GameManager::changeTest() {
  // The stored flag is true for the live servers and is flipped here. With nothing stored it reads
  // as false, so the first call goes live.
  const bool live = !engine::userDefaults::getBool(kServerModeKey, false);
  engine::userDefaults::set(kServerModeKey, live);
  const tarvo::BuildConfig& config = tarvo::buildConfig();
  const tarvo::BuildConfig::Servers& servers = live ? config.live : config.test;
  NetClient& client = *NetClient::getInstance();
  sdk::UserSDK::getInstance()->config(servers);
  // The gate's address and port are stored before the client is reset, so the reset already finds
  // those of the chosen servers.
  engine::userDefaults::set(NetClient::kGateIpKey, servers.gateAddress);
  engine::userDefaults::set(NetClient::kGatePortKey, servers.gatePort);
  client.resetAll();
  if (live) {
    char query[96];
    // The query comes to "/ips.php?buildid=1&platform=2&versionnumber=2.0.0", 49 characters, well
    // within the buffer. A longer version text would be cut off at its end, not written past it.
    std::snprintf(query, sizeof query, "/ips.php?buildid=%d&platform=%d&versionnumber=%s", kLiveGateBuild,
                  kGatePlatform, kLiveGateVersion);
    client.setGateUrl(config.gateLookupHost + query);
  } else {
    // Only the live servers have their gate looked up; the lookup address set by an earlier switch
    // must not remain.
    client.setGateUrl({});
  }
}

}  // namespace kavo
