/*
 * Judges an address by its text alone and the connection by this machine's own interfaces, so no
 * request is sent. An address on this machine passes at once; the rest depends on an interface
 * scan whose answer is kept in static variables and reused for about a second.
 */
#include "desktop/shell/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <strings.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Clock.h"

namespace desktop {
namespace {

constexpr double kRecheckInterval = 1;  // s

/// What follows "http://" or "https://"; empty for any other address.
std::string_view afterScheme(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0) {
      return url.substr(scheme.size());
    }
  }
  return {};
}

bool isOnThisMachine(std::string_view url) {
  const std::string_view rest = afterScheme(url);
  return rest.starts_with("127.") || rest.starts_with("[::1]") ||
         rest.substr(0, rest.find_first_of(":/")) == "localhost";
}

bool hasRunningInterface() {
  ifaddrs* interfaces = nullptr;
  // Where the system will not say, the requests themselves will find out.
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    // Both flags are masked but only one may remain, so a running loopback interface, which has
    // both, does not count. An interface without an address was given AF_UNSPEC above and fails
    // here too.
    found = (family == AF_INET || family == AF_INET6) &&
            (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return found;
}

bool isOnANetwork() {
  static double nextCheck = 0;
  static bool answer = true;
  if (engine::clock::now() >= nextCheck) {
    nextCheck = engine::clock::now() + kRecheckInterval;
    answer = hasRunningInterface();
  }
  return answer;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  const auto isBlankOrControl = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
  return !afterScheme(url).empty() && std::none_of(url.begin(), url.end(), isBlankOrControl);
}

bool canReach(std::string_view url) { return isOnThisMachine(url) || isOnANetwork(); }

}  // namespace desktop
