// What the tests of the application manager share: JSON from text, the service's requests, the wait for a
// login, and the popups open over the scene.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Director.h"
#include "framework/core/Time.h"
#include "framework/core/ZrObject.h"
#include "support/game/GameStage.h"

namespace kavo::managertest {

using Tree = engine::Shared<tarvo::ZrObject>;

inline Tree json(std::string_view text) { return tarvo::ZrObject::fromJson(text); }

inline int64_t now() { return static_cast<int64_t>(tarvo::timeInterval()); }

/// The requests that the service has had at `path`, as their JSON parameters.
inline std::vector<Tree> asked(support::GameStage& game, const std::string& path) {
  std::vector<Tree> found;
  for (const auto& exchange : game.service()->history(path)) found.push_back(json(exchange.parameters));
  return found;
}

/// Until the splash screen's login has come back, and all that it asked for.
inline bool loggedIn(support::GameStage& game) {
  // Each step of the driven clock waits for what is on its way, so that the service's time does not count.
  return game.stage().runUntil(
             [&] { return game.settle() && !game.game().getUserInfo()->getUserId().empty(); }, 20) &&
         game.settle();
}

/// Whether a popup of that name is open over the scene.
inline bool isPopupOpen(std::string_view name) {
  return std::ranges::any_of(engine::Director::get().scene()->children(),
                             [name](const auto& child) { return child->name() == name; });
}

// Start-up.

}  // namespace kavo::managertest
