// A request body: a JSON Web Token signed with HS256. It is decoded and checked with OpenSSL alone, so that
// a mistake in the game's own signing cannot pass by being made twice.
#pragma once

#include <optional>
#include <string>

namespace service {

class SignedToken {
 public:
  /// Nothing unless the text is three Base64url parts of which the first names HS256.
  static std::optional<SignedToken> parse(const std::string& text);

  const std::string& payload() const { return payload_; }
  bool isSignedWith(const std::string& key) const;

 private:
  std::string signedText_;
  std::string payload_;
  std::string signature_;
};

/// An unguessable key for a player to sign with.
std::string newSecret();
/// Compares in a time that does not tell how much of the guess was right.
bool isSameSecret(const std::string& known, const std::string& guess);

}  // namespace service
