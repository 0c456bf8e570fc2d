/*
 * Turns the command line into the fields of `Options`. The text options go through readers that
 * throw CLI11's validation error, which `parse` catches together with the library's own errors and
 * turns into an exit status.
 */
#include "desktop/program/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "desktop/shell/Network.h"

namespace desktop {
namespace {

constexpr int kUsageError = 2;
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

/// Empty when the environment names no home.
std::string defaultDataDirectory() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over, as the XDG specification asks, and the home directory is tried
  // next.
  if (data && data[0] == '/') return std::string(data) + "/kavo";
  const char* home = std::getenv("HOME");
  return home && home[0] ? std::string(home) + "/.local/share/kavo" : "";
}

bool readSide(std::string_view digits, int& side) {
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, side);
  // Requiring the number to end where the text ends refuses "768px"; empty text fails with an
  // error code.
  return error == std::errc() && stop == end && side >= kShortestSide && side <= kLongestSide;
}

void readSize(std::string_view text, int& width, int& height) {
  // Splits at the first cross: "1280x768x2" leaves "768x2" for the height, which is refused.
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos || !readSide(text.substr(0, cross), width) ||
      !readSide(text.substr(cross + 1), height)) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from " + std::to_string(kShortestSide) +
                                             " to " + std::to_string(kLongestSide));
  }
}

std::string readServiceUrl(const std::string& text) {
  if (!isWebAddress(text)) throw CLI::ValidationError("--service", "expected an http or https address");
  // Cuts trailing slashes: the index of the last other character, plus one, is the length kept.
  return text.substr(0, text.find_last_not_of('/') + 1);
}

}  // namespace

std::optional<int> Options::parse(int argc, char** argv) {
  // Must come before the options are declared, as `--data-dir` shows this value as its default and
  // becomes required when it is empty.
  dataDirectory = defaultDataDirectory();

  CLI::App app("Kavo, a pool game. The mouse is your finger and Escape goes back.", "kavo");
  app.add_option_function<std::string>(
         "--size", [this](const std::string& text) { readSize(text, width, height); }, "Size of the window")
      ->type_name("WxH")
      ->default_str(std::to_string(width) + "x" + std::to_string(height));
  app.add_option("--data-dir", dataDirectory, "Where progress and settings are kept")
      ->type_name("DIR")
      ->capture_default_str()
      ->required(dataDirectory.empty());
  CLI::Option* noService = app.add_flag("--offline", offline, "Play as if there were no network");
  app.add_option_function<std::string>(
         "--service", [this](const std::string& text) { serviceUrl = readServiceUrl(text); },
         "Use this game service in place of the built-in one")
      ->type_name("URL")
      ->excludes(noService);
  app.add_flag("--verbose", verbose, "Print the diagnostic log");

  try {
    // The option callbacks run in here, so what the readers throw lands in the handler below.
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // Help also arrives as an exception, with a status of success; `exit` prints the message, and
    // every other status becomes 2.
    return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kUsageError;
  }
}

}  // namespace desktop
