/*
 * Keeps the values in one map behind a mutex and saves the whole map at each change. Getting and
 * setting both fetch the map through one function, which loads it anew whenever the writable
 * directory has changed.
 */
#include "engine/files/UserDefaults.h"

#include <mutex>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace engine::userDefaults {
namespace {

constexpr std::string_view kFileName = "defaults.plist";

class Store {
 public:
  Value get(std::string_view key, const Value& fallback) {
    const std::lock_guard lock(mutex_);
    const Value& value = valueFor(values(), key);
    return value.isEmpty() ? fallback : value;
  }

  void set(std::string_view key, Value value) {
    const std::lock_guard lock(mutex_);
    // A new key starts as a default value, so setting it to an equal one writes nothing.
    Value& stored = values()[std::string(key)];
    if (stored == value) return;
    stored = std::move(value);
    // When the write fails, the new value still holds in memory, and a later change writes it with
    // the rest.
    if (!folder_.empty() && !plist::write(path(), values_)) log("Cannot write %s", path().c_str());
  }

 private:
  /// The values of the present writable directory; without one they live in memory only.
  ValueMap& values() {
    // Call it with the mutex held. Values of the former folder are dropped, not carried over.
    if (std::string folder = files::writableDirectory(); folder != folder_) {
      // Set before the load, since `path` is built from it.
      folder_ = std::move(folder);
      values_ = folder_.empty() ? ValueMap() : plist::readOrSetAside(path());
    }
    return values_;
  }

  std::string path() const { return folder_ + std::string(kFileName); }

  std::mutex mutex_;
  std::string folder_;
  ValueMap values_;
};

Store& store() { return immortal<Store>(); }

}  // namespace

std::string getString(std::string_view key, std::string_view fallback) {
  return store().get(key, std::string(fallback)).asString();
}
int getInt(std::string_view key, int fallback) { return store().get(key, fallback).asInt(); }
bool getBool(std::string_view key, bool fallback) { return store().get(key, fallback).asBool(); }

void set(std::string_view key, Value value) { store().set(key, std::move(value)); }

}  // namespace engine::userDefaults
