// What the shop sells.
#pragma once

namespace kavo {

enum class TypeCharge { Cash = 0, Lives = 1, Turns = 2 };

/// In the shops for lives and for turns, the card that pays by inviting friends.
constexpr int kInviteCell = 1;

}  // namespace kavo
