// The one receiver of the game API's replies, and the keys by which it tells them apart.
#pragma once

#include "framework/core/ZrObject.h"

namespace kavo {

/// One for each path of the API. A reply carries its request's key as "type".
enum class RequestKey {
  ConnectFacebook = 100,
  GetData = 101,
  Save = 102,
  GetProgress = 103,
  ReplaceAccount = 104,
  GetSeason = 105,
  PaymentList = 106,
  TopUp = 107,
  BuyTurn = 108,
  BuyHeart = 109,
  BuyRollback = 110,
  AvailableAds = 111,
  OpenAds = 112,
  MarkVideo = 113,
  Top = 114,
  LevelFriends = 115,
  Notification = 116,
  GetHeart = 117,
  SendHeart = 118,
  RequestHeart = 119,
  MarkBeat = 120,
  NewsList = 121,
  NewsDetail = 122,
  NewsByCategory = 123,
  FriendList = 124,
  DisconnectFacebook = 125,
  AddressLookup = 126,
  GetSecret = 127,
};

/// The values of a reply's "ec" that mean something to the game; 0 is success.
constexpr int kEcAskForAdsAgain = 405;
constexpr int kEcTokenExpired = 406;

class ApiDelegate {
 public:
  /// `reply` is a map, and `code` is always 0. A failed exchange and an expired token never get here.
  virtual void onApiResponse(int code, engine::Shared<tarvo::ZrObject> reply) = 0;

 protected:
  ~ApiDelegate() = default;
};

}  // namespace kavo
