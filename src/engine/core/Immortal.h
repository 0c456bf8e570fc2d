// Process-wide objects that are made on first use and never destroyed, so exit order cannot matter.
#pragma once

namespace engine {

template <class T>
T& immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace engine
