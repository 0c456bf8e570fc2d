/*
 * Evaluates the small expressions that stand in double braces within a text. Every value is a
 * string; `toNumber` and `fromNumber` convert at each arithmetic step, so numbers, colours and
 * plain text pass through the same functions. `substitute` finds the expressions and `evaluate`
 * runs a fresh `Parser` over each, naming the expression in any `BakeError`. The parser looks
 * names up in the given values or calls an entry of `kFunctions`.
 */
#include "bake/art/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "bake/BakeError.h"

namespace bake {
namespace {

using Arguments = std::vector<std::string>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A computed zero leaves `fromNumber` as exactly "0"; other non-empty text counts as true, even a
// quoted '0.0'.
bool isTrue(const std::string& value) { return !value.empty() && value != "0"; }

unsigned toColour(std::string value) {
  // The short form doubles its digits: "#1af" becomes "#11aaff".
  if (value.size() == 4) value = {value[0], value[1], value[1], value[2], value[2], value[3], value[3]};
  unsigned colour = 0;
  const char* end = value.data() + value.size();
  if (value.size() != 7 || value[0] != '#' || std::from_chars(value.data() + 1, end, colour, 16).ptr != end) {
    throw BakeError("'" + value + "' is not a colour");
  }
  return colour;
}

std::string mix(const std::string& from, const std::string& to, const std::string& amount) {
  // A share outside 0 to 1 is held to the nearer end. Half way from "#000000" to "#ffffff" is
  // 127.5 in each channel, which rounds to 128 and gives "#808080".
  const double share = std::clamp(toNumber(amount), 0.0, 1.0);
  const auto channel = [&](int shift) {
    const double start = (toColour(from) >> shift) & 0xff;
    const double end = (toColour(to) >> shift) & 0xff;
    return static_cast<uint8_t>(std::lround(std::lerp(start, end, share)));
  };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(16), channel(8), channel(0));
  return text;
}

// The same seed gives the same number, from 0 up to but not including 1, which keeps bakes
// repeatable. Seeds are rounded to thousandths first, so 0.0001 counts as 0.
double noise(double seed) {
  auto bits = static_cast<uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;  // SplitMix64
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return std::ldexp(static_cast<double>(bits >> 32), -32);
}

// pad(7, 3) gives "007"; a text that is long enough already stays as it is.
std::string pad(const Arguments& arguments) {
  std::string text = arguments[0];
  while (static_cast<double>(text.size()) < toNumber(arguments[1])) text.insert(0, "0");
  return text;
}

struct Function {
  std::string_view name;
  size_t arity;
  std::string (*call)(const Arguments&);
};

// Arguments arrive evaluated, so both branches of `if` must be valid whichever is chosen. Angles
// are in degrees. `min` and `max` return the chosen argument's own text, not a reformatted number.
const Function kFunctions[] = {
    {"lighten", 2, [](const Arguments& a) { return mix(a[0], "#ffffff", a[1]); }},
    {"darken", 2, [](const Arguments& a) { return mix(a[0], "#000000", a[1]); }},
    {"mix", 3, [](const Arguments& a) { return mix(a[0], a[1], a[2]); }},
    {"sin", 1, [](const Arguments& a) { return fromNumber(std::sin(toNumber(a[0]) * kRadiansPerDegree)); }},
    {"cos", 1, [](const Arguments& a) { return fromNumber(std::cos(toNumber(a[0]) * kRadiansPerDegree)); }},
    {"sqrt", 1, [](const Arguments& a) { return fromNumber(std::sqrt(toNumber(a[0]))); }},
    {"abs", 1, [](const Arguments& a) { return fromNumber(std::abs(toNumber(a[0]))); }},
    {"floor", 1, [](const Arguments& a) { return fromNumber(std::floor(toNumber(a[0]))); }},
    {"noise", 1, [](const Arguments& a) { return fromNumber(noise(toNumber(a[0]))); }},
    {"min", 2, [](const Arguments& a) { return toNumber(a[0]) < toNumber(a[1]) ? a[0] : a[1]; }},
    {"max", 2, [](const Arguments& a) { return toNumber(a[0]) > toNumber(a[1]) ? a[0] : a[1]; }},
    {"pad", 2, pad},
    {"if", 3, [](const Arguments& a) { return isTrue(a[0]) ? a[1] : a[2]; }},
};

/// Evaluates while it parses, by recursive descent.
class Parser {
 public:
  Parser(std::string_view text, const Values& values) : rest_(text), values_(values) {}

  std::string whole() {
    std::string value = comparison();
    skipSpace();
    if (!rest_.empty()) throw BakeError("unexpected '" + std::string(rest_) + "'");
    return value;
  }

 private:
  // Each level calls the next tighter one: comparison, sum, product, factor. At most one
  // comparison is taken, so in 1 < 2 < 3 the second "<" is left over and `whole` rejects it.
  std::string comparison() {
    std::string left = sum();
    // Compared as text, so colours and words work too. A bare 1.0 has become "1" by now, but a
    // quoted '1.0' differs from it.
    if (accept("==")) return fromNumber(left == sum());
    if (accept("!=")) return fromNumber(left != sum());
    // The two-character signs are tried before "<" and ">", which would otherwise match their
    // first half.
    if (accept("<=")) return fromNumber(toNumber(left) <= toNumber(sum()));
    if (accept(">=")) return fromNumber(toNumber(left) >= toNumber(sum()));
    if (accept("<")) return fromNumber(toNumber(left) < toNumber(sum()));
    if (accept(">")) return fromNumber(toNumber(left) > toNumber(sum()));
    return left;
  }

  std::string sum() {
    std::string left = product();
    // Folding into `left` groups from the left: 10 - 4 - 3 is 6 - 3 = 3.
    while (true) {
      if (accept("+")) {
        left = fromNumber(toNumber(left) + toNumber(product()));
      } else if (accept("-")) {
        left = fromNumber(toNumber(left) - toNumber(product()));
      } else {
        return left;
      }
    }
  }

  std::string product() {
    std::string left = factor();
    while (true) {
      if (accept("*")) {
        left = fromNumber(toNumber(left) * toNumber(factor()));
      } else if (accept("/")) {
        left = fromNumber(toNumber(left) / toNumber(factor()));
      } else if (accept("%")) {
        left = fromNumber(std::fmod(toNumber(left), toNumber(factor())));
      } else {
        return left;
      }
    }
  }

  std::string factor() {
    if (accept("-")) return fromNumber(-toNumber(factor()));
    if (accept("#")) return "#" + word();
    if (accept("(")) {
      std::string value = comparison();
      expect(")");
      return value;
    }
    if (accept("'")) {
      // Taken without skipping blanks, so they survive inside quotes. With no closing quote `find`
      // gives `npos`, everything is taken and `expect` throws.
      std::string text = take(rest_.find('\''));
      expect("'");
      return text;
    }
    const std::string name = word();
    if (name[0] == '.' || std::isdigit(static_cast<unsigned char>(name[0])))
      return fromNumber(toNumber(name));
    if (accept("(")) return call(name);
    const auto found = values_.find(name);
    if (found == values_.end()) throw BakeError("nothing is named '" + name + "'");
    return found->second;
  }

  std::string call(const std::string& name) {
    Arguments arguments = {comparison()};
    while (accept(",")) arguments.push_back(comparison());
    expect(")");
    for (const Function& function : kFunctions) {
      if (function.name == name && function.arity == arguments.size()) return function.call(arguments);
    }
    throw BakeError("no function '" + name + "' takes these arguments");
  }

  std::string word() {
    const auto end = std::find_if(rest_.begin(), rest_.end(),
                                  [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '_'; });
    if (end == rest_.begin()) throw BakeError("a value is missing");
    return take(static_cast<size_t>(end - rest_.begin()));
  }

  std::string take(size_t count) {
    std::string taken(rest_.substr(0, count));
    // Uses the size taken and not `count`, which is `npos` when a search found no end.
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void skipSpace() { take(rest_.find_first_not_of(" \t\n")); }

  bool accept(std::string_view token) {
    skipSpace();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  void expect(const std::string& token) {
    if (!accept(token)) throw BakeError(token + " is missing");
  }

  std::string_view rest_;
  const Values& values_;
};

}  // namespace

double toNumber(const std::string& value) {
  double number = 0;
  const char* end = value.data() + value.size();
  // The whole text must be used up, so "12px" is refused.
  if (value.empty() || std::from_chars(value.data(), end, number).ptr != end) {
    throw BakeError("'" + value + "' is not a number");
  }
  return number;
}

std::string fromNumber(double number) {
  // Also stops a division by zero, whose infinity ends up here.
  if (!std::isfinite(number)) throw BakeError("the result is not a number");
  std::string text = std::to_string(number);
  // `to_string` writes six decimals: 0.3 is "0.300000" and is cut to "0.3". With 100 the cut stops
  // at the point, leaving "100." for the next line to tidy.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string evaluate(std::string_view expression, const Values& values) {
  return within("{{" + std::string(expression) + "}}", [&] { return Parser(expression, values).whole(); });
}

bool holds(std::string_view expression, const Values& values) { return isTrue(evaluate(expression, values)); }

std::string substitute(std::string_view text, const Values& values) {
  std::string result;
  for (size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{")) {
    const size_t close = text.find("}}", open);
    if (close == std::string_view::npos) throw BakeError(std::string(text), "}} is missing");
    result += text.substr(0, open);
    // In "r{{1 + 2}}px" `open` is 1 and `close` is 8, so 5 characters are evaluated and the text
    // becomes "r3px". The value put in is not searched again for braces.
    result += evaluate(text.substr(open + 2, close - open - 2), values);
    text.remove_prefix(close + 2);
  }
  return result += text;
}

}  // namespace bake
