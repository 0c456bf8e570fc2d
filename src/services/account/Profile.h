// The signed-in player's profile at the account service.
#pragma once

#include <string>

#include "framework/core/ZrObject.h"

namespace sdk {

// Starts with empty texts and zero numbers, and is filled by update or by the setters. PaymentSDK
// puts the user name and the two ids at the end into its forms and signatures, so a change here
// affects the next payment request.
class Profile : public engine::RefCounted {
 public:
  /// Takes the members that the reply has; a missing or null one keeps its value.
  void update(const tarvo::ZrObject& document);

  unsigned getId() const { return id_; }
  void setId(unsigned value) { id_ = value; }
  // The text getters return references to the fields. A caller that needs the old value after an
  // update or a setter must copy it.
  const std::string& getUserName() const { return userName_; }
  void setUserName(std::string value) { userName_ = std::move(value); }
  const std::string& getEmail() const { return email_; }
  void setEmail(std::string value) { email_ = std::move(value); }
  const std::string& getFullName() const { return fullName_; }
  void setFullName(std::string value) { fullName_ = std::move(value); }
  // Kept as the text that the service sent; nothing here parses or checks it.
  const std::string& getBirthday() const { return birthday_; }
  void setBirthday(std::string value) { birthday_ = std::move(value); }
  unsigned getSex() const { return sex_; }
  void setSex(unsigned value) { sex_ = value; }
  const std::string& getAddress() const { return address_; }
  void setAddress(std::string value) { address_ = std::move(value); }
  const std::string& getPhoneNumber() const { return phoneNumber_; }
  void setPhoneNumber(std::string value) { phoneNumber_ = std::move(value); }
  const std::string& getAvatar() const { return avatar_; }
  void setAvatar(std::string value) { avatar_ = std::move(value); }
  unsigned getStatus() const { return status_; }
  void setStatus(unsigned value) { status_ = value; }
  // A number here, but PaymentSDK sends it as text, so an id not yet received goes out as "0".
  unsigned getDtid() const { return dtid_; }
  void setDtid(unsigned value) { dtid_ = value; }
  const std::string& getspid() const { return spid_; }
  void setspid(std::string value) { spid_ = std::move(value); }

 private:
  unsigned id_ = 0;
  std::string userName_;
  std::string email_;
  std::string fullName_;
  std::string birthday_;
  unsigned sex_ = 0;
  std::string address_;
  std::string phoneNumber_;
  std::string avatar_;
  unsigned status_ = 0;
  unsigned dtid_ = 0;  // distribution id
  std::string spid_;   // service provider id
};

}  // namespace sdk
