/*
 * Keeps the account's tokens in memory and in a file between runs. updateInfo merges a reply and
 * saves through cachData; loadCache reads the same fields back and drops them once they have
 * expired. The file has no names or version, only values in a fixed order, so the writer and the
 * reader must change together.
 */
#include "services/account/UserInfoSDK.h"

#include "engine/core/Clock.h"
#include "engine/files/Files.h"
#include "framework/core/Keys.h"
#include "framework/core/Storeage.h"
#include "services/account/ReplyMember.h"

namespace sdk {
namespace {

constexpr char kTokenFile[] = "userinfo.dat";

long writeFile(const std::string& bytes) {
  return tarvo::Storeage::getInstance()->write(engine::files::writablePath(kTokenFile), bytes);
}

long readFile(std::string* bytes) {
  return tarvo::Storeage::getInstance()->readFile(engine::files::writablePath(kTokenFile), bytes);
}

void writeIntToBuff(std::string& bytes, uint32_t value) {
  // Highest byte first: 258 is written as 0, 0, 1, 2.
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

void writeLongToBuff(std::string& bytes, int64_t value) {
  writeIntToBuff(bytes, static_cast<uint32_t>(value >> 32));
  writeIntToBuff(bytes, static_cast<uint32_t>(value));
}

void writeStringToBuff(std::string& bytes, const std::string& text) {
  // The length comes first, so a text may hold any bytes. "abc" takes 7 bytes.
  writeIntToBuff(bytes, static_cast<uint32_t>(text.size()));
  bytes += text;
}

// Reads the fields in the order they were written. It only views the bytes, which must outlive it.
// Past the end it returns what is left and remembers the shortage, so one check after the last
// field is enough.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

  uint32_t readIntFromBuff() {
    uint32_t value = 0;
    for (const uint8_t byte : take(sizeof value)) value = value << 8 | byte;
    return value;
  }
  int64_t readLongFromBuff() {
    // Read in a statement of its own, because C++ does not fix which operand of | is evaluated
    // first.
    const uint64_t high = readIntFromBuff();
    return static_cast<int64_t>(high << 32 | readIntFromBuff());
  }
  std::string readStringFromBuff() { return std::string(take(readIntFromBuff())); }
  bool isCutShort() const { return cutShort_; }

 private:
  std::string_view take(size_t count) {
    // substr stops at the end of the text, so a damaged length cannot read beyond it.
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(bytes.size());
    cutShort_ |= bytes.size() < count;
    return bytes;
  }

  std::string_view rest_;
  bool cutShort_ = false;
};

}  // namespace

void UserInfoSDK::loadCache() {
  std::string bytes;
  if (readFile(&bytes) <= 0) return;

  FieldReader reader(bytes);
  // Filled aside, so a file that is cut short leaves this object as it was.
  UserInfoSDK stored;
  stored.accessToken_ = reader.readStringFromBuff();
  stored.tokenType_ = reader.readStringFromBuff();
  stored.refreshToken_ = reader.readStringFromBuff();
  stored.expire_ = static_cast<int>(reader.readIntFromBuff());
  stored.uid_ = static_cast<int>(reader.readIntFromBuff());
  stored.timeReceived_ = reader.readLongFromBuff();
  if (reader.isCutShort()) return;

  // Received at 1000 with a life of 3600, the token is still valid at 4600 and expired at 4601. An
  // expired one resets all the fields.
  const bool expired = stored.timeReceived_ < engine::clock::wallSeconds() - stored.expire_;
  *this = expired ? UserInfoSDK() : stored;
}

// The order must match the reads in loadCache.
void UserInfoSDK::cachData() const {
  std::string bytes;
  writeStringToBuff(bytes, accessToken_);
  writeStringToBuff(bytes, tokenType_);
  writeStringToBuff(bytes, refreshToken_);
  writeIntToBuff(bytes, expire_);
  writeIntToBuff(bytes, uid_);
  writeLongToBuff(bytes, timeReceived_);
  writeFile(bytes);
}

void UserInfoSDK::updateInfo(const tarvo::ZrObject& document) {
  using namespace tarvo::accountKey;
  takeMember(document[kAccessToken], accessToken_);
  takeMember(document[kTokenType], tokenType_);
  takeMember(document[kRefreshToken], refreshToken_);
  // The time moves only with a new lifetime, since the expiry is counted from it.
  if (takeMember(document[kExpiresIn], expire_)) timeReceived_ = engine::clock::wallSeconds();
  takeMember(document[kUserId], uid_);
  cachData();
}

}  // namespace sdk
