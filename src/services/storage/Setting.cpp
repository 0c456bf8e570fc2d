/*
 * Keeps the settings in one map that is read from a property list and written back whole when a
 * value changes. Loading fills in what the file lacks, and the rules are stored as JSON text under
 * one key.
 */
#include "services/storage/Setting.h"

#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "framework/core/Keys.h"
#include "framework/core/Text.h"
#include "framework/core/ZrObject.h"

namespace kavo {
namespace {

std::string settingsPath() { return engine::files::writablePath("setting.bin"); }

}  // namespace

void Setting::load() {
  using namespace tarvo::key;
  values_ = engine::plist::readOrSetAside(settingsPath());
  // Put straight into the map, so this alone writes nothing; the text reaches the file with the
  // next save, such as that of a missing toggle below.
  if (!haskey(kRule)) values_[kRule] = engine::files::read("rule.dat").value_or("");
  for (const char* toggle : {kSound, kVibrate, kNotify}) {
    if (!haskey(toggle)) set(toggle, 1);
  }
}

void Setting::save() const { engine::plist::write(settingsPath(), values_); }

int Setting::getAsInt(std::string_view key, int fallback) const {
  // The fallback serves only a missing key: a stored 0 is returned as 0.
  return haskey(key) ? engine::valueFor(values_, key).asInt() : fallback;
}

bool Setting::getAsBool(std::string_view key, bool fallback) const {
  return haskey(key) ? engine::valueFor(values_, key).asBool() : fallback;
}

std::string Setting::getAsString(std::string_view key, std::string fallback) const {
  return haskey(key) ? engine::valueFor(values_, key).asString() : std::move(fallback);
}

void Setting::set(std::string_view key, engine::Value value) {
  if (engine::valueFor(values_, key) == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  save();
}

std::string Setting::getRuleTitle() const { return ruleText(tarvo::key::kTitle); }

std::string Setting::getRuleContent() const { return ruleText(tarvo::key::kContent); }

std::string Setting::ruleText(std::string_view part) const {
  // The parsed tree lives until the end of this statement, so the pointer from at() must be used
  // within it.
  return tarvo::textFormater(tarvo::ZrObject::fromJson(getAsString(tarvo::key::kRule))->at(part));
}

}  // namespace kavo
