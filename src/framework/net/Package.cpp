/*
 * Converts messages to and from binary frames. `pack` compresses, then enciphers, and puts a
 * header in front; `readByte` reads the header, waits until the whole frame is there, and undoes
 * the two steps in reverse order. A result of 0 from `readByte` means either too few bytes or a
 * refused frame, and `refused_` tells them apart.
 */
#include "framework/net/Package.h"

#include <atomic>

namespace tarvo {
namespace {

constexpr size_t kRequestIdAt = 4;
constexpr size_t kLengthAt = 8;
constexpr uint8_t kFromClient = 1;
constexpr uint32_t kLastRequestId = 0x7FFFFFFE;

std::atomic<uint32_t> requestCounter = 0;

}  // namespace

Package::Package() : requestId_(++requestCounter) {}

engine::Shared<Package> Package::create(int code, int typeOfCode) {
  // The casts keep the low 8 bits: code type 0x0203 arrives as 2 and 0x0203, and is stored as 2
  // and 3.
  auto package = engine::make<Package>();
  package->setCode(static_cast<uint8_t>(code));
  package->setTypeOfCode(static_cast<uint8_t>(typeOfCode));
  return package;
}

size_t Package::pack(std::string* frame) {
  // The steps change a payload in place, so they work on a copy. An empty payload can be
  // enciphered only if it was compressed first; otherwise the result is 0.
  const auto wire = engine::make<PackageBase>();
  wire->setPackageData(getPackageData());
  if ((isArchive() && !wire->archive()) || (isEncrypt() && !wire->encrypt())) return 0;

  const std::string& payload = wire->getPackageData();
  uint8_t header[kHeaderSize] = {flags_, getCode(), typeOfCode_, subRequestId_};
  genRequestId(header + kRequestIdAt);
  for (size_t i = kLengthAt; i < kHeaderSize; ++i) {
    // A payload of 300 bytes is written as 0, 0, 1, 44.
    header[i] = static_cast<uint8_t>(payload.size() >> 8 * (kHeaderSize - 1 - i));
  }
  frame->assign(std::begin(header), std::end(header));
  return frame->append(payload).size();
}

void Package::genRequestId(uint8_t* bytes) {
  uint32_t id = requestCounter;
  // A failed exchange reloads `id`, so two threads packing at once do not take the same counter
  // value.
  while (!requestCounter.compare_exchange_weak(id, id >= kLastRequestId ? 0 : id + 1)) {
  }
  bytes[0] = kFromClient;
  for (int i = 0; i < 3; ++i) bytes[1 + i] = static_cast<uint8_t>(id >> 8 * i);
}

void Package::parseRequestID(const uint8_t* bytes) {
  // A first byte of 5 is binary 101: from a client, type 2, a Response.
  packageType_ = static_cast<PackageType>(bytes[0] >> 1 & 7);
  requestId_ = bytes[1] | bytes[2] << 8 | bytes[3] << 16;
}

bool Package::parserHeader(std::string_view bytes) {
  refused_ = false;
  if (bytes.size() < kHeaderSize) return false;
  const auto* header = reinterpret_cast<const uint8_t*>(bytes.data());
  uint32_t length = 0;
  for (size_t i = kLengthAt; i < kHeaderSize; ++i) length = length << 8 | header[i];
  // Compared while still unsigned and before any field is set, so a refused header leaves the
  // earlier fields as they were.
  refused_ = length > kLargestFrame - kHeaderSize;
  if (refused_) return false;

  flags_ = header[0];
  setCode(header[1]);
  typeOfCode_ = header[2];
  subRequestId_ = header[3];
  parseRequestID(header + kRequestIdAt);
  rawLength_ = static_cast<int>(length);
  setPackageLength(rawLength_);
  return true;
}

size_t Package::readByte(std::string_view bytes) {
  if (!parserHeader(bytes)) return 0;
  const size_t frameLength = kHeaderSize + rawLength_;
  if (bytes.size() < frameLength) return 0;

  setPackageData(std::string(bytes.substr(kHeaderSize, rawLength_)));
  // A bare header, such as a ping, has nothing to unpack whatever its flags say.
  refused_ = rawLength_ > 0 && unpack() == 0;
  return refused_ ? 0 : frameLength;
}

size_t Package::unpack() {
  if ((isEncrypt() && !decrypt()) || (isArchive() && !unArchive())) return 0;
  return getPackageData().size();
}

const char* Package::packageTypeName() const {
  constexpr const char* kNames[] = {"Request", "Notify", "Response", "Push"};
  const auto index = static_cast<size_t>(packageType_);
  // None is -1, which becomes a huge index and fails this test, as do the types 4 to 7 that three
  // bits can hold.
  return index < std::size(kNames) ? kNames[index] : "None";
}

}  // namespace tarvo
