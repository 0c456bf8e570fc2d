// The client of the payment service: its list of methods, and top-ups by store receipt or prepaid card.
#pragma once

#include <string>
#include <vector>

#include "engine/http/HttpRequest.h"
#include "services/account/Form.h"
#include "services/account/UserSdkDelegate.h"

namespace sdk {

/// Its address, credentials, player and delegate are the account client's. Main thread only.
class PaymentSDK {
 public:
  using TransactionType = sdk::TransactionType;
  using ResponseCode = sdk::ResponseCode;

  static PaymentSDK* getInstance();

  void PaymentListing(int moneyType);
  void PayIap(const std::string& userName, const std::string& receipt, const std::string& storeSignature,
              int moneyType);
  void PayCard(const std::string& cardCode, const std::string& serial, const std::string& cardType,
               int moneyType);

  /// A POST, or a GET when the body is empty. Without a callback the result goes to the delegate.
  void newRequest(std::string url, TransactionType transaction, std::string body,
                  std::string extraHeader = {}, engine::HttpCallback callback = {});
  /// A form as a request's body.
  static std::string formatParams(const Form& form);
  /// Raw values joined by "|", as a signature covers them.
  static std::string formatParams(const std::vector<std::string>& values);

 private:
  /// Adds to the form, and to the end of the signed values, what every request has.
  void sendSigned(const char* path, TransactionType transaction, Form form,
                  std::vector<std::string> signedValues);
  static void onResponse(TransactionType transaction, const engine::HttpResponse& response);
};

}  // namespace sdk
