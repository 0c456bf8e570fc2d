// The numbers by which the game and its shell know each other's requests and answers.
#pragma once

namespace tarvo {

/// What the game asks the shell to do.
enum class NativeAction {
  ConsumeRequest = 5,
  OpenUrl = 6,
  Call = 7,
  SendSms = 9,
  SelectPhoto = 10,
  FacebookLogin = 12,
  FacebookLogout = 13,
  SharePhoto = 16,
  SendMail = 17,
  ConsumeIab = 18,
  RequestIab = 19,
  ShareImage = 24,
  ScreenView = 25,
  HideKeyboard = 29,
  RequestLocation = 30,
  RequestContact = 31,
  Vibrate = 36,
  ListFacebookFriends = 38,
  InviteFriends = 39,
  WebViewWithHtml = 42,
  WebViewWithUrl = 43,
  SetDataVideoAds = 45,
  ShareLink = 48,
  RequestFriend = 49,
  ReminderNewHeart = 50,
  CancelReminder = 51,
  Advertising = 52,
};

/// The "type" of an advertising request.
enum class AdvertType { Banner = 1, Billboard = 2, Native = 3, Video = 4 };

/// What the game asks the shell to tell.
enum class NativeQuery { DeviceId = 0, GcmId = 1, BundleId = 2, Version = 3, ClientInfo = 47 };

/// What the shell reports, each with a JSON text. It may send other numbers too.
enum NativeEvent : int {
  kNativeHideLoading = -1011,
  kNativeFacebookLogin = -1013,  // "atoken", "id", "fullname"
  kNativeIabResult1 = -1017,     // "data", "signature"
  kNativeIabResult2 = -1018,
  kNativeIabResult3 = -1019,
  kNativeDeviceToken = -1025,  // a plain text
  kNativeContacts = -1026,     // "contacts": [{"name", "phone"}]
  kNativeInviteResult = -1032,
  kNativeVideoResult = -1035,  // "ec", "id", "type"
  kNativeFriendRequestResult = -1036,
  kNativeHideDefaultAds = -1037,
};

}  // namespace tarvo
