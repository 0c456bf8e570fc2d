/*
 * Holds a payload and transforms it in place: ciphering with the process-wide key, and compression
 * through zlib. `Package` chains these steps and relies on their false result to give up on a
 * frame.
 */
#include "framework/net/PackageBase.h"

#include <zlib.h>

#include <mutex>
#include <optional>

#include "engine/core/Immortal.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"

namespace tarvo {
namespace {

/// JSON shrinks about tenfold, and a frame holds one MiB.
constexpr size_t kLargestInflated = size_t{16} << 20;

struct PacketKey {
  std::mutex mutex;
  std::string text = buildConfig().packetKey;
};

// Inflates chunk by chunk, since the final size is not known beforehand. Input that is cut short
// stops the loop with a status other than the stream's end, and gives nothing.
std::optional<std::string> inflated(std::string& bytes) {
  // Adding 32 makes zlib detect from the header whether the data is zlib or gzip.
  constexpr int kZlibOrGzip = MAX_WBITS + 32;
  z_stream stream{};
  stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) return std::nullopt;

  std::string result;
  int status = Z_OK;
  // The size is tested on each round, so a small input that expands enormously is given up at most
  // one 16 KiB chunk past the limit.
  while (status == Z_OK && result.size() <= kLargestInflated) {
    char chunk[16 * 1024];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    result.append(chunk, sizeof chunk - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END || result.size() > kLargestInflated) return std::nullopt;
  return result;
}

}  // namespace

std::string PackageBase::keys() {
  PacketKey& key = engine::immortal<PacketKey>();
  const std::lock_guard lock(key.mutex);
  // Returns a copy made under the lock, so a concurrent `setKeys` cannot change the text while a
  // payload is being ciphered.
  return key.text;
}

void PackageBase::setKeys(std::string text) {
  PacketKey& key = engine::immortal<PacketKey>();
  const std::lock_guard lock(key.mutex);
  key.text = std::move(text);
}

void PackageBase::setPackageData(std::string bytes) {
  data_ = std::move(bytes);
  length_ = static_cast<int>(data_.size());
}

ZrObject* PackageBase::asObject() {
  if (!object_) object_ = ZrObject::fromJson(data_);
  return object_.get();
}

bool PackageBase::encrypt() {
  // Qualified because the member of the same name hides the free function. The number of bytes
  // stays the same, so `length_` still holds.
  tarvo::encrypt(data_.data(), data_.size(), keys());
  return !data_.empty();
}

bool PackageBase::decrypt() {
  tarvo::decrypt(data_.data(), data_.size(), keys());
  return !data_.empty();
}

bool PackageBase::archive() {
  // An empty payload still compresses, to zlib's empty stream.
  uLongf size = compressBound(data_.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data_.data()),
                data_.size(), Z_DEFAULT_COMPRESSION) != Z_OK) {
    return false;
  }
  // `compressBound` gave the worst case; `compress2` has put the real length in `size`.
  packed.resize(size);
  setPackageData(std::move(packed));
  return true;
}

bool PackageBase::unArchive() {
  std::optional<std::string> plain = inflated(data_);
  // A stream that inflates to nothing counts as a failure, so a compressed empty payload does not
  // make the round trip.
  if (!plain || plain->empty()) return false;
  setPackageData(std::move(*plain));
  return true;
}

}  // namespace tarvo
