// What the results of the account and payment clients become: a text for the screen in the player's words,
// the news that the profile has changed, a toast, and the store's receipt consumed once it has been paid for.
#include <array>

#include "engine/core/Events.h"
#include "framework/core/EventNames.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/Text.h"
#include "framework/core/TextKeys.h"
#include "framework/native/NativeUtils.h"
#include "framework/net/StorePackage.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

using tarvo::ZrObject;

constexpr char kOrderId[] = "orderId";

/// The text by which the player is told of an account error; one not listed is told as an unknown error.
struct ErrorText {
  sdk::AccountError error;
  const char* key;
};

constexpr std::array kAccountErrorTexts = {
    ErrorText{sdk::AccountError::Network, tarvo::textKey::kErrorAccountNetwork},
    ErrorText{sdk::AccountError::BadData, tarvo::textKey::kErrorData},
    ErrorText{sdk::AccountError::UserExists, tarvo::textKey::kErrorUserExist},
    ErrorText{sdk::AccountError::UnknownUser, tarvo::textKey::kErrorUserDontExist},
    ErrorText{sdk::AccountError::NoEmailOrPhone, tarvo::textKey::kDontUpdateEmailPhone},
    ErrorText{sdk::AccountError::WrongLogin, tarvo::textKey::kErrorUserPwdInvalid},
    ErrorText{sdk::AccountError::InvalidUserName, tarvo::textKey::kTextValidUserPassword},
    ErrorText{sdk::AccountError::InvalidPassword, tarvo::textKey::kTextValidUserPassword},
};

}  // namespace

void GameManager::onHandleError(sdk::AccountError code, const std::string& /*message*/) {
  const char* key = tarvo::textKey::kTextUnknowError;
  for (const ErrorText& row : kAccountErrorTexts) {
    if (row.error == code) {
      key = row.key;
      break;
    }
  }
  tarvo::StorePackage::getInstance()->pushEvent(
      tarvo::EventPackage::create(tarvo::SystemEvent::AccountError, tarvo::translate(key)));
}

void GameManager::onHandleResponse(sdk::CommandType command, const ZrObject& /*document*/) {
  auto event = tarvo::EventPackage::create(tarvo::SystemEvent::None);
  if (command == sdk::CommandType::ProfileUpdate) {
    event = tarvo::EventPackage::create(tarvo::SystemEvent::ProfileUpdated,
                                        tarvo::translate(tarvo::textKey::kUpdateSuccess));
  } else if (command == sdk::CommandType::ForgotPassword) {
    event = tarvo::EventPackage::create(tarvo::SystemEvent::PasswordSent,
                                        tarvo::translate(tarvo::textKey::kPasswordSend));
  } else if (command == sdk::CommandType::Profile) {
    engine::events::announce(tarvo::eventName::kChangeProfile);
  }
  tarvo::StorePackage::getInstance()->pushEvent(std::move(event));
}

void GameManager::onPaymentResponse(sdk::TransactionType transaction, sdk::ResponseCode code,
                                    const ZrObject& document) {
  hideLoadding();
  const int ec = document.getIntByKey(tarvo::gateKey::kEc);
  if (const ZrObject* message = document.at(tarvo::key::kMsg)) showToast(tarvo::textFormater(message));
  if (code == sdk::ResponseCode::Answered && transaction == sdk::TransactionType::StoreReceipt && ec == 0) {
    tarvo::NativeUtils::getInstance()->consumeIab(document.getStringByKey(kOrderId));
  }
}

}  // namespace kavo
