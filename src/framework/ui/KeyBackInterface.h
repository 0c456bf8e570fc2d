// What a screen or popup implements to have a say in the back key.
#pragma once

namespace tarvo {

class KeyBackInterface {
 public:
  /// Gives true when the key has been dealt with.
  virtual bool keyBackAction() { return false; }

 protected:
  virtual ~KeyBackInterface() = default;
};

}  // namespace tarvo
