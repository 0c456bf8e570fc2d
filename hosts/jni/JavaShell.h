// The shell on a phone: the static methods of the Java class core.global.util.NativeHelper.
#pragma once

#include <jni.h>

#include "engine/shell/Shell.h"

namespace jni {

/// A method that is missing, or that throws, counts as having done nothing.
class JavaShell : public engine::Shell {
 public:
  /// Finds the class; false when it is not there. To be called while the library is being loaded, the only
  /// time at which the app's own class loader is sure to be asked.
  bool connect(JavaVM* vm);

  void onAction(int code, const std::string& first, const std::string& second,
                const std::string& third) override;
  void onNumericAction(int code, int first, int second) override;
  std::string getData(int code) override;
  bool isNetworkAvailable() override { return askFlag("isNetworkAvailable"); }
  bool isSmsAvailable() override { return askFlag("isSmsAvailable"); }
  void showEditBox(int id, const std::string& text, float fontSize, const std::array<int, 4>& style,
                   const std::array<float, 4>& frame) override;

 private:
  class Call;

  bool askFlag(const char* name);

  JavaVM* vm_ = nullptr;
  jclass class_ = nullptr;  // a global reference, kept for the life of the process
};

}  // namespace jni
