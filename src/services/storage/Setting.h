// The settings of this device, by key. Every change is written to "setting.bin" at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Shared.h"
#include "engine/core/Value.h"

namespace kavo {

class Setting : public engine::RefCounted {
 public:
  /// Replaces all that is held. Sound, vibration and notices start on, and the rules as they are shipped.
  void load();
  void save() const;

  bool haskey(std::string_view key) const { return values_.contains(key); }
  int getAsInt(std::string_view key, int fallback = 0) const;
  bool getAsBool(std::string_view key, bool fallback = false) const;
  std::string getAsString(std::string_view key, std::string fallback = {}) const;
  /// Takes a text, an int or a bool. Setting what is already there writes nothing, so a frame may do it.
  void set(std::string_view key, engine::Value value);

  /// In the current language; empty when the rules are not JSON.
  std::string getRuleTitle() const;
  std::string getRuleContent() const;

 private:
  std::string ruleText(std::string_view part) const;

  engine::ValueMap values_;
};

}  // namespace kavo
