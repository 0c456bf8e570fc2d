/*
 * Sends requests to the payment service and passes the results to the account client's delegate.
 * The listing and the two top-ups each fill a form with their own fields and list the values that
 * the signature covers; sendSigned adds the shared fields and the signature, and newRequest sends
 * the result. An answer comes back through onResponse as a parsed document. The class keeps no
 * state of its own: player, address and secret are read from UserSDK at each call, so they must be
 * set there first.
 */
#include "services/account/PaymentSDK.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "framework/core/Language.h"
#include "framework/core/MD5.h"
#include "framework/core/Text.h"
#include "services/account/UserSDK.h"

namespace sdk {
namespace {

using std::to_string;

UserSDK& account() { return *UserSDK::getInstance(); }

std::string language() {
  // The delegate's choice wins. Without a delegate, any language other than "en" is sent as "vi".
  if (UserSdkDelegate* delegate = account().getDelegate()) return delegate->languageId();
  return tarvo::Language::getInstance()->getLanguage() == "en" ? "en" : "vi";
}

/// The values that name the player and this copy of the game, as texts.
struct Payer {
  // These initializers run whenever a Payer is made, so it holds the profile as it is at that
  // moment.
  std::string userName = account().getUserProfile()->getUserName();
  std::string distribution = to_string(account().getUserProfile()->getDtid());
  std::string provider = account().getUserProfile()->getspid();
  std::string product = to_string(account().getProductID());
  std::string platform = to_string(account().getPlatform());
};

}  // namespace

PaymentSDK* PaymentSDK::getInstance() { return &engine::immortal<PaymentSDK>(); }

void PaymentSDK::PaymentListing(int moneyType) {
  if (UserSdkDelegate* delegate = account().getDelegate()) delegate->callConsumRequest();
  const Payer payer;
  // The last list is what the signature covers, and its order matters. The "0" in it is the form's
  // type.
  sendSigned("/client/getMethodList", TransactionType::MethodList,
             {{"type", "0"}, {"moneyType", to_string(moneyType)}, {"bundleId", account().getBundleId()}},
             {payer.userName, "0", payer.distribution, payer.provider, payer.product, payer.platform});
}

void PaymentSDK::PayIap(const std::string& userName, const std::string& receipt,
                        const std::string& storeSignature, int moneyType) {
  const Payer payer;
  // The name is the caller's, not the profile's. It goes into both the form and the signed values,
  // and sendSigned does not replace it.
  sendSigned("/client/topupIAP", TransactionType::StoreReceipt,
             {{"username", userName},
              {"receipt", receipt},
              {"storeSignature", storeSignature},
              {"moneyType", to_string(moneyType)},
              {"platform", to_string(UserSDK::kPhonePlatform)},
              {"bundleId", account().getBundleId()}},
             {userName, receipt, to_string(moneyType), payer.platform, payer.distribution, payer.provider,
              payer.product});
}

void PaymentSDK::PayCard(const std::string& cardCode, const std::string& serial, const std::string& cardType,
                         int moneyType) {
  const Payer payer;
  sendSigned(
      "/client/topupCard", TransactionType::Card,
      {{"cardCode", cardCode}, {"serial", serial}, {"type", cardType}, {"moneyType", to_string(moneyType)}},
      {payer.userName, cardCode, serial, cardType, to_string(moneyType), payer.platform, payer.distribution,
       payer.provider, payer.product});
}

void PaymentSDK::sendSigned(const char* path, TransactionType transaction, Form form,
                            std::vector<std::string> signedValues) {
  const Payer payer;
  // The secret goes last and is only hashed: values a and b give the MD5 of "a|b|secret", and the
  // form carries just that hash.
  signedValues.push_back(account().getPaymentSecret());
  // A name that the form has already keeps its value.
  form.insert({{"username", payer.userName},
               {"lang", language()},
               {"partnerId", "0"},
               {"version", account().getVersionClient()},
               {"accessToken", account().getUserInfo().getAccessToken()},
               {"dtId", payer.distribution},
               {"spId", payer.provider},
               {"prId", payer.product},
               {"platform", payer.platform},
               {"signature", tarvo::md5(formatParams(signedValues))}});
  // The form has fields by now, so the body is not empty and newRequest makes a POST.
  newRequest(account().getPaymentURL() + path, transaction, formatParams(form));
}

std::string PaymentSDK::formatParams(const Form& form) {
  engine::log("Data: %s", formForLog(form).c_str());
  return urlEncodeMap(form);
}

std::string PaymentSDK::formatParams(const std::vector<std::string>& values) {
  // One mask for each value, so the log shows how many were signed but none of them.
  engine::log("Data: %s", tarvo::join(std::vector<std::string>(values.size(), kHidden), "|").c_str());
  // Not `join`, which would drop the bar after an empty user name.
  std::string text;
  // An empty name followed by "0" and "7" gives "|0|7|", and the last bar is then cut off. An
  // empty list stays an empty text.
  for (const std::string& value : values) text += value + '|';
  if (!text.empty()) text.pop_back();
  return text;
}

void PaymentSDK::newRequest(std::string url, TransactionType transaction, std::string body,
                            std::string extraHeader, engine::HttpCallback callback) {
  auto request = engine::make<engine::HttpRequest>();
  request->url = std::move(url);
  // Must be chosen before the body is moved into the request below, or the test would look at a
  // moved-from string.
  request->method = body.empty() ? engine::HttpMethod::Get : engine::HttpMethod::Post;
  request->tag = to_string(static_cast<int>(transaction));
  request->body = std::move(body);
  request->headers = {"Content-Type: application/x-www-form-urlencoded"};
  if (!extraHeader.empty()) request->headers.push_back(std::move(extraHeader));
  // The default callback captures only the transaction, as onResponse is static and looks up the
  // delegate when the answer arrives.
  if (!callback) callback = [transaction](const auto& response) { onResponse(transaction, response); };
  request->callback = std::move(callback);
  engine::HttpClient::getInstance()->sendImmediate(request);
}

void PaymentSDK::onResponse(TransactionType transaction, const engine::HttpResponse& response) {
  UserSdkDelegate* delegate = account().getDelegate();
  if (!response.succeeded) {
    if (delegate)
      delegate->onPaymentResponse(TransactionType::MethodList, ResponseCode::Failed, tarvo::ZrObject());
    return;
  }
  const auto document = tarvo::ZrObject::fromJson(response.body);
  // Only the masked copy is logged; the delegate gets the whole document.
  engine::log("Buff: %s", replyForLog(*document).c_str());
  if (delegate) delegate->onPaymentResponse(transaction, ResponseCode::Answered, *document);
}

}  // namespace sdk
