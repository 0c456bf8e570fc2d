// Every host, credential, ad unit id and built-in key of this build, in one record.
#pragma once

#include <array>
#include <string>

namespace tarvo {

/// The default hosts are under `.invalid`, so a build that nobody has configured reaches no one. Addresses
/// have no slash at the end.
struct BuildConfig {
  /// One set of online servers; the game can be switched between the live and the test set.
  struct Servers {
    std::string accountUrl;
    std::string clientId;
    std::string clientSecret;
    std::string keySecret;    // signs account requests
    std::string gateAddress;  // numeric: the socket layer looks up no names
    int gatePort = 0;
  };

  std::string apiUrl = "https://api.kavo.invalid";
  /// Set by a host that names the service itself: then neither the address that an earlier run stored nor
  /// the address lookup's answer takes the place of `apiUrl`.
  bool apiUrlIsFixed = false;
  /// Where the game asks for the API's present address.
  std::string addressLookupHost = "https://lookup.kavo.invalid";
  std::string gateLookupHost = "https://lookup.kavo.invalid";
  std::string paymentUrl = "https://pay.kavo.invalid";
  std::string rulesHost = "https://www.kavo.invalid";
  std::string storePageUrl = "https://store.kavo.invalid/kavo";
  std::string hotline = "1900 0000";

  Servers live{"https://id.kavo.invalid:4443", "kavo", "unset", "unset", "gate.kavo.invalid", 3014};
  Servers test{
      "https://id.test.kavo.invalid:4443", "kavo-test", "unset", "unset", "gate.test.kavo.invalid", 5114};

  /// Map banner, after-level banner, exit popup, mail popup.
  std::array<std::string, 4> adUnits{"kavo/map-banner", "kavo/level-banner", "kavo/exit-native",
                                     "kavo/mail-native"};

  /// The keys are the build's (cmake/Keys.cmake), so that none is written in the code.
  BuildConfig();

  /// Signs API requests until the service has given the player a secret, and the request for a new one.
  std::string defaultSecretToken;
  std::string paymentSecret;
  std::string uploadSalt;
  /// Changing one of the next two makes the files written with it unreadable.
  std::string gameDataKey;
  std::string languageKey;
  /// Packets use the first until a connection begins, then the second until the gate sends its own.
  std::string packetKey;
  std::string gatePacketKey;

  /// The game's version goes after it.
  std::string addressLookupUrl() const { return addressLookupHost + "/ip.php?version="; }
  std::string offlineRulesUrl() const { return rulesHost + "/luat-choi-kavo-offline.html"; }
};

/// A host may change it before the game starts, and not afterwards.
BuildConfig& buildConfig();

}  // namespace tarvo
