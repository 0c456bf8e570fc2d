// One message to or from the game gate or the game server.
#pragma once

#include <string_view>

#include "framework/net/PackageBase.h"

namespace tarvo {

/// A frame is a header and a JSON payload, which may be compressed and then enciphered:
///
///     0 flags   1 code   2 type of code   3 sub request id   4 bit 0: from a client, bits 1-3: package type
///     5-7 request id, least significant first   8-11 payload length, most significant first
class Package : public PackageBase {
 public:
  enum class PackageType { None = -1, Request = 0, Notify = 1, Response = 2, Push = 3 };
  enum class DataType { Json = 0 };

  static constexpr size_t kHeaderSize = 12;
  static constexpr size_t kLargestFrame = size_t{1} << 20;

  /// Enciphered, not compressed, with the next request id.
  Package();
  /// A code type is the code times 256 plus the type of code.
  static engine::Shared<Package> create(int codeType) { return create(codeType >> 8, codeType); }
  static engine::Shared<Package> create(int code, int typeOfCode);
  int getCodeType() const { return getCode() << 8 | typeOfCode_; }

  /// Builds the frame and returns its length, or 0 on failure. The package keeps its plain payload.
  size_t pack(std::string* frame);
  /// Reads the frame at the start of `bytes` and returns its length; 0 when it is not all there yet, or
  /// when it `isRefused`.
  size_t readByte(std::string_view bytes);
  /// The frame has an impossible length or a payload that cannot be unpacked; more bytes will not help.
  bool isRefused() const { return refused_; }
  /// False when the header is not all there or is refused.
  bool parserHeader(std::string_view bytes);
  /// Deciphers and inflates the payload as the flags say, and returns its length, or 0 on failure.
  size_t unpack();
  size_t getByte(bool toFrame, std::string* frame) { return toFrame ? pack(frame) : unpack(); }
  /// Silent: a payload may hold a password.
  void log() const {}

  bool isEncrypt() const { return flags_ & kEncrypted; }
  void setEncrypt(bool on) { setFlag(kEncrypted, on); }
  bool isArchive() const { return flags_ & kCompressed; }
  void setArchive(bool on) { setFlag(kCompressed, on); }
  bool isPassive() const { return flags_ & kPassive; }
  void setPassive(bool on) { setFlag(kPassive, on); }
  bool isPing() const { return flags_ & kPing; }
  void setPing(bool on) { setFlag(kPing, on); }
  bool mustConfirm() const { return flags_ & kConfirm; }
  void setConfirm(bool on) { setFlag(kConfirm, on); }
  uint8_t getFlagPackage() const { return flags_; }
  void setFlagPackage(uint8_t flags) { flags_ = flags; }

  uint8_t getTypeOfCode() const { return typeOfCode_; }
  void setTypeOfCode(uint8_t type) { typeOfCode_ = type; }
  /// A frame that is sent carries a fresh id, not this one.
  uint32_t getRequestId() const { return requestId_; }
  void setRequestId(uint32_t id) { requestId_ = id; }
  uint8_t getSubRequestId() const { return subRequestId_; }
  void setSubRequestId(uint8_t id) { subRequestId_ = id; }
  uint8_t getTimePackage() const { return timePackage_; }
  void setTimePackage(uint8_t time) { timePackage_ = time; }
  /// The payload's length as it travelled.
  int getRawPackageLength() const { return rawLength_; }
  void setRawPackageLength(int length) { rawLength_ = length; }
  DataType getDataType() const { return dataType_; }
  void setDataType(DataType type) { dataType_ = type; }
  PackageType getPackageType() const { return packageType_; }
  void setPackageType(PackageType type) { packageType_ = type; }
  const char* packageTypeName() const;

 private:
  enum Flag : uint8_t {
    kEncrypted = 0x01,
    kCompressed = 0x02,
    kPassive = 0x10,
    kPing = 0x20,
    kConfirm = 0x40
  };

  void setFlag(Flag flag, bool on) { flags_ = on ? flags_ | flag : flags_ & ~flag; }
  /// Both deal with bytes 4 to 7 of the header.
  static void genRequestId(uint8_t* bytes);
  void parseRequestID(const uint8_t* bytes);

  uint8_t flags_ = kEncrypted;
  uint8_t typeOfCode_ = 0;
  uint32_t requestId_;
  uint8_t subRequestId_ = 0;
  uint8_t timePackage_ = 0;
  int rawLength_ = 0;
  DataType dataType_ = DataType::Json;
  PackageType packageType_ = PackageType::None;
  bool refused_ = false;
};

}  // namespace tarvo
