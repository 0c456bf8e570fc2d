// One message of a chat log, as its row shows it.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace kavo {

enum class ChatType { Text = 1, Emoticon = 2 };

struct LogChatInfo {
  ChatType type = ChatType::Text;
  std::string sender;
  /// The message, or the emoticon's frame name.
  std::string text;
  /// Off when the row above has the same sender.
  bool showName = true;
  engine::Size size;
};

}  // namespace kavo
