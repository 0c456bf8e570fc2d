// The files that the game keeps between runs, as a damaged disk, an old version or a meddling player may
// leave them. The first byte picks the file, and the rest is what it holds; the enciphered ones are
// enciphered here, so that the fuzzer works on their JSON. Each input starts from the saved game as the game
// wrote it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/Language.h"
#include "fuzz/support/RunningGame.h"
#include "services/account/UserSDK.h"
#include "services/social/FriendInvite.h"
#include "services/storage/Resource.h"
#include "services/storage/SaveFile.h"
#include "services/storage/Setting.h"

namespace {

using namespace kavo;

struct SavedFile {
  const char* name;
  bool enciphered;
  std::function<void(GameManager&)> read;  // as the game reads it
};

void loadGame(GameManager& game) { game.loadGameData(); }

const SavedFile kFiles[] = {
    {saveFile::kGameData, true, loadGame},
    {"Seasion1.dat", true, loadGame},
    {"Seasion2.dat", true, loadGame},
    {"userinfo.dat", false, [](GameManager&) { sdk::UserSDK::getInstance()->getUserInfo().loadCache(); }},
    {"friend.dat", false,
     [](GameManager&) {
       FriendInvite& invites = *FriendInvite::getInstance();
       invites.load();
       invites.set("friend", true);
       invites.getCountFriendInviteTurn();
     }},
    {"setting.bin", false,
     [](GameManager& game) {
       game.getSetting()->load();
       game.getSetting()->getRuleTitle();
       game.getSetting()->getRuleContent();
       loadGame(game);
     }},
    {"resource.bin", false, [](GameManager&) { Resource::getInstance()->load(); }},
    {"serverlange.bin", false,
     [](GameManager&) {
       const auto texts = engine::create<tarvo::Language>();
       texts->langVersion();
       texts->getLanguageForKey("news");
     }},
};

/// The writable directory as the game left it once started, and then after each input.
std::map<std::string, std::string> pristine;

void keepPristine() {
  for (const auto& entry : std::filesystem::directory_iterator(engine::files::writableDirectory())) {
    if (entry.is_regular_file())
      pristine[entry.path().filename()] = *engine::files::read(entry.path().string());
  }
}

void restorePristine() {
  for (const auto& entry : std::filesystem::directory_iterator(engine::files::writableDirectory())) {
    if (entry.is_regular_file() && !pristine.contains(entry.path().filename())) {
      std::filesystem::remove(entry.path());
    }
  }
  for (const auto& [name, bytes] : pristine)
    engine::files::writeAtomically(engine::files::writablePath(name), bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  support::GameStage& game = fuzz::runningGame();
  if (pristine.empty()) keepPristine();

  fuzz::show(game, fuzz::Screen::Map);
  const SavedFile& file = kFiles[data[0] % std::size(kFiles)];
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (file.enciphered) bytes = tarvo::encrypted(std::move(bytes), tarvo::buildConfig().gameDataKey);
  engine::files::writeAtomically(engine::files::writablePath(file.name), bytes);
  file.read(game.game());
  fuzz::settle(game);
  restorePristine();
  return 0;
}
