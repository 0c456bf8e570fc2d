// The calls that the library makes into the shell around it: the phone's Java class, a desktop host or a
// test. Main thread only.
#pragma once

#include <array>
#include <string>

namespace engine {

/// The codes and what they mean are the framework's. The defaults are those of a shell that is not there.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual void onAction(int /*code*/, const std::string& /*first*/, const std::string& /*second*/,
                        const std::string& /*third*/) {}
  virtual void onNumericAction(int /*code*/, int /*first*/, int /*second*/) {}
  virtual std::string getData(int /*code*/) { return {}; }
  virtual bool isNetworkAvailable() { return false; }
  virtual bool isSmsAvailable() { return false; }
  /// Asks for the shell's own text entry. `style` is the input mode, input flags, return key and maximum
  /// length; `frame` is x, y, width and height.
  virtual void showEditBox(int /*id*/, const std::string& /*text*/, float /*fontSize*/,
                           const std::array<int, 4>& /*style*/, const std::array<float, 4>& /*frame*/) {}
};

/// The installed shell, or one that does nothing.
Shell& shell();

/// The caller keeps the shell alive until it installs another, or null.
void installShell(Shell* shell);

/// The language that the device is set to, which the host gives before it starts the game: a code such as
/// "vi" or "en", or empty when the host does not know it.
const std::string& deviceLanguage();
void setDeviceLanguage(std::string code);

}  // namespace engine
