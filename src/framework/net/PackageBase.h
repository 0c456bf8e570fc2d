// A code and a payload: what server packages and local events have in common.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ZrObject.h"

namespace tarvo {

class PackageBase : public engine::RefCounted {
 public:
  /// The packet key of the whole process. Any thread may use these two.
  static std::string keys();
  static void setKeys(std::string text);

  uint8_t getCode() const { return code_; }
  void setCode(uint8_t code) { code_ = code; }

  const std::string& getPackageData() const { return data_; }
  void setPackageData(std::string bytes);
  /// Of the payload; after a header alone has been read, the length that it announces.
  int getPackageLength() const { return length_; }
  void setPackageLength(int length) { length_ = length; }
  /// The payload as JSON, parsed once. Never null: a payload that is not JSON gives a node of the null kind.
  ZrObject* asObject();

  /// Marks a package that its producer does not keep once the queue has handed it out.
  bool getReleaseWhenPop() const { return releaseWhenPop_; }
  void setReleaseWhenPop(bool release) { releaseWhenPop_ = release; }

  /// Each changes the payload in place; false, changing nothing, when it cannot be done. There is nothing to
  /// encipher, decipher or inflate in an empty payload, but it can be compressed.
  bool encrypt();
  bool decrypt();
  bool archive();
  bool unArchive();

 private:
  uint8_t code_ = 0;
  int length_ = 0;
  bool releaseWhenPop_ = false;
  std::string data_;
  engine::Shared<ZrObject> object_;
};

}  // namespace tarvo
