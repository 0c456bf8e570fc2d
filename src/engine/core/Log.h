// The diagnostic log. It goes nowhere until a host gives it a sink. Any thread may write to it.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// The sink gets each line without its line end, one at a time. An empty sink silences the log.
void setLogSink(std::function<void(std::string_view line)> sink);

}  // namespace engine
