/*
 * Takes a signed request apart and checks it in two steps: parsing decodes the three parts, and
 * the signature is compared only when a key is given. A parsed token is therefore not yet a
 * verified one. The secrets made here are random text that can serve as such keys.
 */
#include "service/SignedToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace service {
namespace {

constexpr std::string_view kHeader = R"({"alg":"HS256"})";

const unsigned char* bytesOf(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> decodeBase64Url(std::string text) {
  // The standard alphabet's own signs and any padding are refused, as is a length that leaves one
  // character over, whose 6 bits cannot make a byte.
  if (text.find_first_of("+/= \t\r\n") != std::string::npos || text.size() % 4 == 1) return std::nullopt;
  std::replace(text.begin(), text.end(), '-', '+');
  std::replace(text.begin(), text.end(), '_', '/');
  // Six characters get 2 signs of padding and decode to 6 bytes. OpenSSL counts the padding as
  // zero bytes, so the last 2 are cut off below.
  const size_t padding = (4 - text.size() % 4) % 4;
  text.append(padding, '=');

  std::string bytes(text.size() / 4 * 3, '\0');
  const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), bytesOf(text),
                                      static_cast<int>(text.size()));
  if (decoded != static_cast<int>(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

std::optional<SignedToken> SignedToken::parse(const std::string& text) {
  const size_t first = text.find('.');
  const size_t last = text.rfind('.');
  // Equal both when there is no dot and when there is just one. With more than three parts, the
  // middle one contains a dot and fails to decode.
  if (first == last) return std::nullopt;

  const auto header = decodeBase64Url(text.substr(0, first));
  const auto payload = decodeBase64Url(text.substr(first + 1, last - first - 1));
  const auto signature = decodeBase64Url(text.substr(last + 1));
  // The header must match byte for byte, so even another order or an extra member is refused.
  if (header != kHeader || !payload || !signature) return std::nullopt;

  SignedToken token;
  // The signature covers the text as it was sent, still encoded, up to the last dot.
  token.signedText_ = text.substr(0, last);
  token.payload_ = *payload;
  token.signature_ = *signature;
  return token;
}

bool SignedToken::isSignedWith(const std::string& key) const {
  std::array<unsigned char, EVP_MAX_MD_SIZE> expected{};
  unsigned length = 0;
  return HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytesOf(signedText_),
              signedText_.size(), expected.data(), &length) &&
         length == signature_.size() && CRYPTO_memcmp(expected.data(), signature_.data(), length) == 0;
}

std::string newSecret() {
  std::array<unsigned char, 24> noise{};
  if (RAND_bytes(noise.data(), noise.size()) != 1) throw std::runtime_error("no random numbers");
  // 24 bytes become 32 characters without padding; the extra place is for the terminating zero
  // that OpenSSL writes, which the returned string leaves out.
  std::array<unsigned char, noise.size() / 3 * 4 + 1> text{};
  const int length = EVP_EncodeBlock(text.data(), noise.data(), noise.size());
  return std::string(text.begin(), text.begin() + length);
}

bool isSameSecret(const std::string& known, const std::string& guess) {
  return known.size() == guess.size() && CRYPTO_memcmp(known.data(), guess.data(), known.size()) == 0;
}

}  // namespace service
