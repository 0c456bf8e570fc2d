// The game's side of the bridge to its shell: each platform service as a call, and the way back in for the
// shell's events. Main thread only.
#pragma once

#include <bitset>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"
#include "framework/native/NativeDelegate.h"

namespace tarvo {

class NativeUtils : public engine::RefCounted {
 public:
  static NativeUtils* getInstance();

  NativeDelegate* getDelegate() const { return delegate_; }
  void setDelegate(NativeDelegate* delegate) { delegate_ = delegate; }
  /// Hands an event of the shell to the delegate at once; without one it is dropped.
  void recvNativeData(NativeEvent event, const char* text, int length);
  /// Whether the shell has still to answer a video, an invitation or a purchase that the game asked for.
  bool isAwaitingShell() const { return awaiting_.any(); }
  /// What an earlier run of the engine awaited is answered to no one: a new run awaits nothing.
  void forgetAwaited() { awaiting_.reset(); }

  // The device.
  std::string getDeviceId() const;
  /// The push service's id for this device.
  std::string getGcmid() const;
  std::string getBundleID() const;
  std::string getVersion() const;
  std::string getClientInfo() const;
  /// The distribution id and the service provider id of this install.
  std::string getDtid() const;
  std::string getSpid() const;
  bool isNetworkAvailable() const;
  bool isSmsAvailable() const;
  void hideKeyboard();
  /// The shell chooses for how long.
  void vibrate(int milliseconds);
  void selectPhoto();
  void requestLocation();
  void requestContact();
  void reminderNewHeart(int seconds, const std::string& title, const std::string& message);
  void cancelReminder();
  void sendScreenView(const std::string& screenName);

  // Links and messages.
  void openUrl(const std::string& url);
  void call(const std::string& number);
  void sendSms(const std::string& number, const std::string& message);
  void sendMail(const std::string& address, const std::string& subject, const std::string& body);
  void createWebViewWithHtml(const std::string& html, const std::string& title, const std::string& options);
  void createWebViewWithUrl(const std::string& url, const std::string& title, const std::string& options);
  /// The shell closes its web views itself.
  void removeWebview() {}

  // The store.
  void requestIab(const std::string& payload, const std::string& productId, int requestCode);
  void consumeIab(const std::string& orderId);
  /// Asks for the purchases that were paid but not yet consumed.
  void callConsumRequest();

  // The social account.
  void facebookLogin();
  void logoutFacebook();
  void listFacebookFriends();
  void inviteFriends();
  void requestFriend(const std::string& friendIds, const std::string& message);
  void sharePhoto(const std::string& path, const std::string& title, const std::string& message);
  /// The shell chooses where its share sheet opens.
  void shareImage(const std::string& path, engine::Vec2 point);
  void shareLink(const std::string& url, const std::string& picture, const std::string& title,
                 const std::string& message);

  // Advertising.
  void showBanner(const std::string& unitId);
  void hideBanner();
  void showBillboard();
  void showNativeAds(float x, float y, float width, float height, bool isContent, const std::string& unitId);
  void hideNativeAds();
  void setDataVideoAds(const std::string& data);
  void openVideoAds(const std::string& data);

 private:
  /// What the shell answers with an event of its own, some frames later.
  enum class Answer { Video, Invite, Purchase, Count };
  void await(Answer answer) { awaiting_.set(static_cast<size_t>(answer)); }
  void answered(NativeEvent event);

  NativeDelegate* delegate_ = nullptr;  // the application manager; lives as long as the process
  std::bitset<static_cast<size_t>(Answer::Count)> awaiting_;
};

}  // namespace tarvo
