// What a test's callbacks were seen to do, in the order they did it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace support {

using Journal = std::vector<std::string>;

/// A fixture takes this in to have its callbacks write to one journal.
class Notes {
 public:
  /// A callback that notes `entry`.
  std::function<void()> note(std::string entry) {
    return [this, entry = std::move(entry)] { journal.push_back(entry); };
  }
  /// What has been noted since the last call.
  Journal news() { return std::exchange(journal, {}); }

  Journal journal;
};

}  // namespace support
