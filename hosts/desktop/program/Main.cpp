// The game in a desktop window.
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "desktop/program/FolderLock.h"
#include "desktop/program/Options.h"
#include "desktop/shell/DesktopShell.h"
#include "desktop/shell/Network.h"
#include "desktop/window/GameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/shell/Shell.h"
#include "framework/core/BuildConfig.h"
#include "screens/app/MakeApplication.h"
#include "service/LocalService.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

void showLog() {
  engine::setLogSink([](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, OpenAL and ALSA would fill the terminal with their search for one.
void hushSoundLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/false);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
  }
}

void findAssets() {
  const fs::path bundle =
      (fs::read_symlink("/proc/self/exe").parent_path() / KAVO_BUNDLE_FROM_PROGRAM).lexically_normal();
  if (!fs::is_directory(bundle))
    throw std::runtime_error("no assets in " + bundle.string() + "; ./play builds them");
  engine::files::setAssetRoot(bundle.string());
}

/// The folder is this process's alone while the lock lives.
FolderLock openDataDirectory(const std::string& folder) {
  // Also for the files that libraries write, such as the local service's database.
  umask(S_IRWXG | S_IRWXO);
  // Before the folder is opened, which clears away drafts that another game may be writing.
  FolderLock lock(folder);
  if (!engine::files::setWritableDirectory(folder))
    throw std::runtime_error("cannot write to \"" + folder + '"');
  return lock;
}

/// Null when it cannot start: the levels can be played without it.
std::unique_ptr<service::LocalService> startLocalService() try {
  return std::make_unique<service::LocalService>(
      service::LocalService::Options{engine::files::writableDirectory(), engine::files::assetRoot()});
} catch (const std::runtime_error& error) {
  std::fprintf(stderr, "kavo: playing offline, as the game service did not start: %s\n", error.what());
  return nullptr;
}

/// The service named here is the one used, whatever address an earlier run kept.
void useService(const std::string& url) {
  tarvo::buildConfig().apiUrl = url;
  tarvo::buildConfig().apiUrlIsFixed = true;
  tarvo::buildConfig().addressLookupHost = url;
}

void play(const Options& options) {
  findAssets();
  // A second game on the folder ends before it shows a window.
  const FolderLock lock = openDataDirectory(options.dataDirectory);
  Window window("Kavo", options.width, options.height);

  const auto localService = !options.offline && options.serviceUrl.empty() ? startLocalService() : nullptr;
  const std::string serviceUrl = localService ? localService->url() : options.serviceUrl;
  if (!serviceUrl.empty()) useService(serviceUrl);

  DesktopShell::Machine machine{[&] { return !serviceUrl.empty() && canReach(serviceUrl); },
                                Window::openInBrowser};
  // Another service checks the accounts that sign in by its own rules.
  if (localService) machine.accessTokenFor = [&](const std::string& id) { return localService->signIn(id); };
  DesktopShell shell(std::move(machine));
  engine::installShell(&shell);
  engine::setDeviceLanguage(localeLanguage());
  engine::audio::openDevice();
  const bool launched = GameLoop(window).run(kavo::makeApplication());
  engine::installShell(nullptr);
  if (!launched) throw std::runtime_error("the game did not start; --verbose may say why");
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) try {
  desktop::GameLoop::catchSignals();
  desktop::Options options;
  if (const auto status = options.parse(argc, argv)) return *status;
  options.verbose ? desktop::showLog() : desktop::hushSoundLibraries();
  desktop::play(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "kavo: %s\n", error.what());
  return EXIT_FAILURE;
}
