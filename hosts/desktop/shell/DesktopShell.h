// Stands in for the phone's shell. Its store is a sandbox that takes no money, its video completes without
// showing anything, its sign-in is an account on this machine, an invitation is sent to no one but counts as
// one, and it draws no advertisement.
#pragma once

#include <functional>
#include <string>

#include "engine/shell/Shell.h"

namespace desktop {

/// It answers with native events in a later frame, never from inside the call that asked. Its ids are kept
/// in the writable directory.
class DesktopShell : public engine::Shell {
 public:
  struct Machine {
    std::function<bool()> hasNetwork = [] { return true; };
    /// Gets only http and https addresses.
    std::function<void(const std::string& url)> openLink = [](const std::string&) {};
    /// The access token of this machine's account, from whoever is to check it; unset, the sign-in makes
    /// up one, which only a service that takes any token lets in.
    std::function<std::string(const std::string& accountId)> accessTokenFor;
  };

  DesktopShell() = default;
  explicit DesktopShell(Machine machine) : machine_(std::move(machine)) {}

  void onAction(int code, const std::string& first, const std::string& second,
                const std::string& third) override;
  std::string getData(int code) override;
  bool isNetworkAvailable() override { return machine_.hasNetwork(); }

 private:
  void openLink(const std::string& url) const;
  void signIn() const;

  Machine machine_;
};

/// The language of the user's locale, which the desktop gives the game as a phone's shell gives the device's:
/// "vi_VN.UTF-8" is "vi".
std::string localeLanguage();

}  // namespace desktop
