/*
 * Keeps a borrowed pointer to the host's shell, with a do-nothing one used while it is null, and
 * the device's language code.
 */
#include "engine/shell/Shell.h"

#include "engine/core/Immortal.h"

namespace engine {
namespace {

Shell* installed = nullptr;

std::string& language() { return immortal<std::string>(); }

}  // namespace

Shell& shell() { return installed ? *installed : immortal<Shell>(); }

void installShell(Shell* shell) { installed = shell; }

const std::string& deviceLanguage() { return language(); }

void setDeviceLanguage(std::string code) { language() = std::move(code); }

}  // namespace engine
