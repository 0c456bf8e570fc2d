// The receiver of the account and payment clients' results, and the codes that it is given.
#pragma once

#include <string>

#include "framework/core/ZrObject.h"

namespace sdk {

/// Nothing sends `ProfileUpdate`: an update goes out as `Profile`.
enum class CommandType {
  SignUp = 0,
  Token = 1,
  ForgotPassword = 2,
  ProfileUpdate = 3,
  CheckCode = 4,
  Profile = 5
};

/// The last two are found before anything is sent; the others stand for HTTP statuses.
enum class AccountError {
  None = 0,
  Network = 1,
  BadData = 2,
  UserExists = 3,
  UnknownUser = 4,
  Rejected = 5,
  NoEmailOrPhone = 6,
  WrongCode = 7,
  WrongLogin = 8,
  InvalidUserName = 9,
  InvalidPassword = 10,
};

enum class TransactionType { MethodList = 0, Card = 1, StoreReceipt = 2 };
enum class ResponseCode { Failed = 0, Answered = 1 };

/// A document is the reply's JSON; it is of the null kind when there was none.
class UserSdkDelegate {
 public:
  virtual ~UserSdkDelegate() = default;

  virtual void onHandleError(AccountError code, const std::string& message) = 0;
  virtual void onHandleResponse(CommandType command, const tarvo::ZrObject& document) = 0;
  virtual void onPaymentResponse(TransactionType transaction, ResponseCode code,
                                 const tarvo::ZrObject& document) = 0;
  /// "vi" or "en".
  virtual std::string languageId() = 0;
  /// Asks the shell to consume the store purchases that are still pending.
  virtual void callConsumRequest() = 0;
};

}  // namespace sdk
