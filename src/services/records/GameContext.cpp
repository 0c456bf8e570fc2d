/*
 * Keeps one pointer to the context built last and clears it when that same context is destroyed.
 */
#include "services/records/GameContext.h"

namespace kavo {
namespace {

GameContext* currentContext = nullptr;

}  // namespace

GameContext::GameContext() { currentContext = this; }

GameContext::~GameContext() {
  if (currentContext == this) currentContext = nullptr;
}

GameContext* GameContext::current() { return currentContext; }

}  // namespace kavo
