// The base of every screen: the loading overlay, the shell's events, and the bookkeeping of each frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "framework/core/ZrObject.h"
#include "framework/native/NativeCodes.h"
#include "framework/ui/app/BaseController.h"
#include "services/api/ApiDelegate.h"

namespace tarvo {
class BasePopup;
}

namespace kavo {

class ConfirmPopup;
class Loadding;

class BaseScreen : public tarvo::BaseController {
 public:
  BaseScreen();

  /// A new scene with this screen as its child.
  engine::Shared<engine::Scene> getScene() { return createScene(); }

  // What the application manager passes on.

  /// A reply of the game API that is not an error, after the manager has applied it.
  virtual bool onPacket(tarvo::ZrObject* /*reply*/) { return true; }
  /// The service has refused that request, or could not be reached. A rewarded video that cannot be had or is
  /// not watched to its end is reported as `RequestKey::MarkVideo`, whichever of its steps has failed.
  virtual void onRequestFailed(RequestKey /*key*/) {}
  /// `text` is JSON for most events, and is not trusted.
  virtual void onNativeEvent(tarvo::NativeEvent event, const char* text, int length);
  virtual void onUpload(int /*success*/, int64_t /*tag*/, int64_t /*id*/, int64_t /*version*/) {}
  /// Whether a rewarded video can be offered now.
  virtual void enableAds(bool /*enabled*/) {}

  // The loading overlay.

  /// The seconds of several calls add up. `message` is a language key; without a parent the overlay covers
  /// the scene.
  void showLoadding(unsigned seconds, const std::string& message = {}, engine::Node* parent = nullptr);
  void hideLoadding();
  /// Whether the overlay is up and not on its way out.
  bool isLoadding() const;
  /// Null until the first `showLoadding`.
  Loadding* getLoadding() const { return loadding_.get(); }
  virtual void onLoadingTimeOut();

  // Messages. A text is a language key or is shown as it is.

  void showToast(const std::string& text);
  void showMessage(const std::string& text);
  void showDevMessage();
  virtual void onToastMessage(const tarvo::ZrObject* data);
  virtual void onPopupMessage(const tarvo::ZrObject* data);
  virtual void onHintMessage(const tarvo::ZrObject* /*data*/) {}
  ConfirmPopup* showConfirm(const std::string& message, std::function<void()> onAccept,
                            std::function<void()> onCancel, const std::string& acceptText,
                            const std::string& cancelText);
  ConfirmPopup* showConfirm(const std::string& message, bool closeWhenTouchOut, const std::string& acceptText,
                            const std::string& cancelText);
  void showLogoutConfirm();
  virtual void popupAction(tarvo::BasePopup* popup, int action, tarvo::ZrObject* data);
  virtual void handleUserAction(int action);

  // Building.

  void loadPlist(const std::string& path);
  /// The picture is scaled to cover the screen.
  void addBackground(const std::string& file);
  void addBackButton(const std::string& frameName, engine::Vec2 position);

  // Life cycle.

  void willAppear() override;
  void willDisappear() override;
  void update(float seconds) override;
  void onKeyBack() override;
  bool keyBackAction() override { return false; }
  /// Leaves for a new splash screen, which shows the message unless it is empty.
  void goSplash(const std::string& message);

  // The online mode.

  virtual void onChangeProfile() {}
  virtual void processNotify(int /*kind*/, tarvo::ZrObject* /*data*/) {}
  virtual void processGate(tarvo::Package* /*package*/) {}
  virtual void processHome(tarvo::Package* package);
  virtual void onConnectSuccess();
  virtual void onConnectError() {}
  virtual void onDisconnect() {}
  virtual void onLoginSuccess() {}
  virtual void onNoEvent() {}
  void autoLogin() {}
  void goHome(int /*tab*/) {}
  void showLevelUp() {}

 protected:
  ~BaseScreen() override;

  bool processErrorIfHas(tarvo::Package* package) override;
  tarvo::ProcessResult processPackage(tarvo::Package* package) override;
  tarvo::ProcessResult processEvent(tarvo::EventPackage* event) override;
  tarvo::ProcessResult globalProcessPackage(tarvo::Package* /*package*/) override {
    return tarvo::ProcessResult::Global;
  }
  tarvo::ProcessResult globalProcessEvent(tarvo::EventPackage* /*event*/) override {
    return tarvo::ProcessResult::Global;
  }

 private:
  engine::Subscription profileListener_;
  engine::Shared<Loadding> loadding_;  // made on first use
};

}  // namespace kavo
