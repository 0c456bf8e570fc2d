// Numeric IPv4 and IPv6 addresses. Names are not looked up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Network {

class Host {
 public:
  /// A text with more than one colon is read as IPv6, any other as dotted IPv4. Returns `isValid`.
  bool parser(const std::string& text);

  bool isValid() const { return valid_; }
  bool isIPV4() const { return ipv4_; }
  /// In host order. An IPv4 address is the last word.
  const std::array<uint32_t, 4>& words() const { return words_; }
  uint32_t IPV4Adress() const { return words_.back(); }

 private:
  std::array<uint32_t, 4> words_{};
  bool ipv4_ = true;
  bool valid_ = false;
};

class IPAddress {
 public:
  static constexpr int kNoPort = -1;

  IPAddress(const std::string& host, int port) : port_(port) { host_.parser(host); }
  /// "10.0.0.1:80", "[::1]:80", or a host alone.
  explicit IPAddress(const std::string& text);

  const Host& getHost() const { return host_; }
  int getPort() const { return port_; }

 private:
  Host host_;
  int port_ = kNoPort;
};

}  // namespace Network
