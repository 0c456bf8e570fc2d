#include "engine/shell/Shell.h"

#include "engine/core/Immortal.h"

namespace engine {
namespace {

Shell* installed = nullptr;

}  // namespace

Shell& shell() { return installed ? *installed : immortal<Shell>(); }

void installShell(Shell* shell) { installed = shell; }

}  // namespace engine
