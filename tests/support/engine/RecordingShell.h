// A shell that records what the game asks of it and answers as the test tells it to. It is the installed
// shell for as long as it lives.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/shell/Shell.h"

namespace support {

class RecordingShell : public engine::Shell {
 public:
  struct Action {
    int code = 0;
    std::string first;
    std::string second;
    std::string third;

    bool operator==(const Action&) const = default;
  };

  RecordingShell() { engine::installShell(this); }
  ~RecordingShell() override { engine::installShell(nullptr); }
  RecordingShell(const RecordingShell&) = delete;
  RecordingShell& operator=(const RecordingShell&) = delete;

  /// The recorded actions of one code, given as a number or an enumerator.
  template <class Code>
  std::vector<Action> actionsOf(Code code) const {
    std::vector<Action> matching = actions;
    std::erase_if(matching, [code](const Action& action) { return action.code != static_cast<int>(code); });
    return matching;
  }

  void onAction(int code, const std::string& first, const std::string& second,
                const std::string& third) override {
    actions.push_back({code, first, second, third});
    if (delegate) delegate->onAction(code, first, second, third);
  }
  std::string getData(int code) override { return data.contains(code) ? data.at(code) : ""; }
  bool isNetworkAvailable() override { return networkAvailable; }
  bool isSmsAvailable() override { return smsAvailable; }

  std::vector<Action> actions;
  /// The answers to queries, by code; 0 asks for the device id and 2 for the bundle id.
  std::map<int, std::string> data{{0, "test-device"}, {2, "test.kavo"}};
  bool networkAvailable = false;
  bool smsAvailable = false;
  /// Gets each action after it is recorded, for tests that want a shell's answers too.
  engine::Shell* delegate = nullptr;
};

}  // namespace support
