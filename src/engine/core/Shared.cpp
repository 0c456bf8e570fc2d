/*
 * Deletes an object when its last reference is released, whichever thread that happens on.
 */
#include "engine/core/Shared.h"

namespace engine {

void RefCounted::release() const {
  if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

}  // namespace engine
