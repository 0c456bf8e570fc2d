#include "framework/ui/LabelFit.h"

#include "engine/core/Utf8.h"
#include "framework/ui/display/LocalizationLabel.h"

namespace tarvo {
namespace {

constexpr size_t kFewestKept = 7;  // characters

/// Cuts between whole characters, so the result is sound UTF-8.
std::string shorten(std::u32string_view letters, size_t kept, std::string_view filler,
                    FillerPosition position) {
  const size_t head = position == FillerPosition::End      ? kept
                      : position == FillerPosition::Middle ? (kept + 1) / 2
                                                           : 0;
  return engine::utf8::fromUtf32(letters.substr(0, head)).text + std::string(filler) +
         engine::utf8::fromUtf32(letters.substr(letters.size() - (kept - head))).text;
}

}  // namespace

void trim(engine::Label* label, float width) {
  if (!label) return;
  auto* localised = dynamic_cast<LocalizationLabel*>(label);
  const std::u32string letters = engine::utf8::toUtf32(label->string()).text;
  for (size_t length = letters.size(); length > kFewestKept && label->width() >= width; --length) {
    const std::string candidate = shorten(letters, length - 1, "...", FillerPosition::End);
    localised ? localised->setKeyText(candidate) : label->setString(candidate);
  }
}

std::string getStringFromLabel(engine::Label* label, std::string_view text, std::string_view filler,
                               FillerPosition position) {
  if (!label || label->dimensions().width <= 0) return std::string(text);
  const engine::Size dimensions = label->dimensions();
  const std::string shown = label->string();
  label->setDimensions({});
  const auto fits = [&](std::string_view candidate) {
    label->setString(candidate);
    return label->width() <= dimensions.width;
  };

  std::string result(text);
  if (!fits(text)) {
    const std::u32string letters = engine::utf8::toUtf32(text).text;
    size_t fitting = 0;
    size_t tooMany = letters.size();
    while (fitting + 1 < tooMany) {
      const size_t kept = (fitting + tooMany) / 2;
      (fits(shorten(letters, kept, filler, position)) ? fitting : tooMany) = kept;
    }
    result = shorten(letters, fitting, filler, position);
  }
  label->setDimensions(dimensions);
  label->Label::setString(shown);
  return result;
}

}  // namespace tarvo
