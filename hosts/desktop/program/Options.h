// The desktop program's command line.
#pragma once

#include <optional>
#include <string>

namespace desktop {

struct Options {
  int width = 1280;
  int height = 768;
  std::string dataDirectory;
  /// Empty for the service inside this process.
  std::string serviceUrl;
  bool offline = false;
  bool verbose = false;

  /// Gives an exit status when the program is to end at once, having printed the help or a complaint.
  std::optional<int> parse(int argc, char** argv);
};

}  // namespace desktop
