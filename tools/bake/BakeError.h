// What stops a bake.
#pragma once

#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
 public:
  explicit BakeError(const std::string& problem) : std::runtime_error(problem) {}
  BakeError(const std::string& where, const std::string& problem) : BakeError(where + ": " + problem) {}
};

/// Does `work`, putting `where` in front of any error it throws.
template <class Work>
auto within(const std::string& where, Work&& work) {
  try {
    return work();
  } catch (const BakeError& error) {
    throw BakeError(where, error.what());
  }
}

}  // namespace bake
