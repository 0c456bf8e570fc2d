#include "framework/native/NativeUtils.h"

#include "engine/core/Immortal.h"
#include "engine/files/UserDefaults.h"
#include "framework/core/ZrObject.h"
#include "framework/native/ShellCalls.h"

namespace tarvo {
namespace {

using std::string;
using Action = NativeAction;

void act(Action action, const string& first = {}, const string& second = {}, const string& third = {}) {
  onActionJNI(static_cast<int>(action), first, second, third);
}

string ask(NativeQuery query) { return getDataJNI(static_cast<int>(query)); }

void advertise(AdvertType type, std::initializer_list<std::pair<std::string_view, ZrObject::Item>> members) {
  const auto request = ZrObject::map(members);
  request->add(static_cast<int>(type), "type");
  act(Action::Advertising, request->toString());
}

}  // namespace

NativeUtils* NativeUtils::getInstance() { return &engine::immortal<NativeUtils>(); }

void NativeUtils::recvNativeData(NativeEvent event, const char* text, int length) {
  answered(event);
  if (delegate_) delegate_->recvNativeData(event, text, length);
}

void NativeUtils::answered(NativeEvent event) {
  switch (event) {
    case kNativeVideoResult:
      awaiting_.reset(static_cast<size_t>(Answer::Video));
      break;
    case kNativeInviteResult:
      awaiting_.reset(static_cast<size_t>(Answer::Invite));
      break;
    // A purchase that the player gives up is answered by the shell's end of its overlay.
    case kNativeIabResult1:
    case kNativeIabResult2:
    case kNativeIabResult3:
    case kNativeHideLoading:
      awaiting_.reset(static_cast<size_t>(Answer::Purchase));
      break;
    default:
      break;
  }
}

string NativeUtils::getDeviceId() const { return ask(NativeQuery::DeviceId); }
string NativeUtils::getGcmid() const { return ask(NativeQuery::GcmId); }
string NativeUtils::getBundleID() const { return ask(NativeQuery::BundleId); }
string NativeUtils::getVersion() const { return ask(NativeQuery::Version); }
string NativeUtils::getClientInfo() const { return ask(NativeQuery::ClientInfo); }
string NativeUtils::getDtid() const { return engine::userDefaults::getString("adata1", "1"); }
string NativeUtils::getSpid() const { return engine::userDefaults::getString("adata2", "0"); }
bool NativeUtils::isNetworkAvailable() const { return isNetworkAvailableJNI(); }
bool NativeUtils::isSmsAvailable() const { return isSmsAvailableJNI(); }
void NativeUtils::hideKeyboard() { act(Action::HideKeyboard); }
void NativeUtils::vibrate(int /*milliseconds*/) { act(Action::Vibrate); }
void NativeUtils::selectPhoto() { act(Action::SelectPhoto); }
void NativeUtils::requestLocation() { act(Action::RequestLocation); }
void NativeUtils::requestContact() { act(Action::RequestContact); }
void NativeUtils::reminderNewHeart(int seconds, const string& title, const string& message) {
  act(Action::ReminderNewHeart, std::to_string(seconds), title, message);
}
void NativeUtils::cancelReminder() { act(Action::CancelReminder); }
void NativeUtils::sendScreenView(const string& screenName) { act(Action::ScreenView, screenName); }

void NativeUtils::openUrl(const string& url) { act(Action::OpenUrl, url); }
void NativeUtils::call(const string& number) { act(Action::Call, number); }
void NativeUtils::sendSms(const string& number, const string& message) {
  act(Action::SendSms, number, message);
}
void NativeUtils::sendMail(const string& address, const string& subject, const string& body) {
  act(Action::SendMail, address, subject, body);
}
void NativeUtils::createWebViewWithHtml(const string& html, const string& title, const string& options) {
  act(Action::WebViewWithHtml, html, title, options);
}
void NativeUtils::createWebViewWithUrl(const string& url, const string& title, const string& options) {
  act(Action::WebViewWithUrl, url, title, options);
}

void NativeUtils::requestIab(const string& payload, const string& productId, int requestCode) {
  await(Answer::Purchase);
  act(Action::RequestIab, payload, productId, std::to_string(requestCode));
}
void NativeUtils::consumeIab(const string& orderId) { act(Action::ConsumeIab, orderId); }
void NativeUtils::callConsumRequest() { act(Action::ConsumeRequest); }

void NativeUtils::facebookLogin() { act(Action::FacebookLogin); }
void NativeUtils::logoutFacebook() { act(Action::FacebookLogout); }
void NativeUtils::listFacebookFriends() { act(Action::ListFacebookFriends); }
void NativeUtils::inviteFriends() {
  await(Answer::Invite);
  act(Action::InviteFriends);
}
void NativeUtils::requestFriend(const string& friendIds, const string& message) {
  act(Action::RequestFriend, friendIds, message);
}
void NativeUtils::sharePhoto(const string& path, const string& title, const string& message) {
  act(Action::SharePhoto, path, title, message);
}
void NativeUtils::shareImage(const string& path, engine::Vec2 /*point*/) { act(Action::ShareImage, path); }
void NativeUtils::shareLink(const string& url, const string& picture, const string& title,
                            const string& message) {
  act(Action::ShareLink, ZrObject::list({url, picture})->toString(), title, message);
}

void NativeUtils::showBanner(const string& unitId) {
  advertise(AdvertType::Banner, {{"show", 1}, {"unitId", unitId}});
}
void NativeUtils::hideBanner() { advertise(AdvertType::Banner, {{"show", 0}}); }
void NativeUtils::showBillboard() { advertise(AdvertType::Billboard, {{"show", 1}}); }
void NativeUtils::showNativeAds(float x, float y, float width, float height, bool isContent,
                                const string& unitId) {
  advertise(AdvertType::Native, {{"show", 1},
                                 {"x", x},
                                 {"y", y},
                                 {"width", width},
                                 {"height", height},
                                 {"isContent", isContent},
                                 {"unitId", unitId}});
}
void NativeUtils::hideNativeAds() { advertise(AdvertType::Native, {{"show", 0}}); }
void NativeUtils::setDataVideoAds(const string& data) { act(Action::SetDataVideoAds, data); }
void NativeUtils::openVideoAds(const string& data) {
  await(Answer::Video);
  advertise(AdvertType::Video, {{"data", data}});
}

}  // namespace tarvo
