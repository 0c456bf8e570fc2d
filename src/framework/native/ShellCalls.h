// The shell's static methods, one function each. Under a JVM they reach the Java class; elsewhere, whatever
// the host has put in its place. Without a shell, actions do nothing and queries give nothing.
#pragma once

#include <array>
#include <string>

#include "engine/shell/Shell.h"

namespace tarvo {

inline void onActionJNI(int code, const std::string& first, const std::string& second,
                        const std::string& third) {
  engine::shell().onAction(code, first, second, third);
}
inline void onActionJNI(int code, int first, int second) {
  engine::shell().onNumericAction(code, first, second);
}
inline std::string getDataJNI(int code) { return engine::shell().getData(code); }
inline bool isNetworkAvailableJNI() { return engine::shell().isNetworkAvailable(); }
inline bool isSmsAvailableJNI() { return engine::shell().isSmsAvailable(); }
inline void showEditBoxJNI(int id, const std::string& text, float fontSize, const std::array<int, 4>& style,
                           const std::array<float, 4>& frame) {
  engine::shell().showEditBox(id, text, fontSize, style, frame);
}

}  // namespace tarvo
