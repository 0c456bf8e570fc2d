// The kinds of letter between friends, as a notice's "type" gives them.
#pragma once

namespace service {

enum class Mail { HeartSent = 1, HeartAsked = 2, Beaten = 3 };

}  // namespace service
