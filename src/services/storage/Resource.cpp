#include "services/storage/Resource.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/SetAside.h"
#include "engine/http/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Format.h"
#include "framework/core/Storeage.h"
#include "framework/core/Time.h"
#include "framework/resources/DownloadedPicture.h"

namespace kavo {
namespace {

constexpr double kLifetime = 24 * 60 * 60;  // s

static_assert(sizeof(RESOURCEINFO) == 32 && offsetof(RESOURCEINFO, time) == 24 &&
                  std::endian::native == std::endian::little,
              "the index is read and written as these bytes");

std::string indexPath() { return engine::files::writablePath("resource.bin"); }

int largestSideOf(ResouceType type) {
  return type == ResouceType::Avatar ? tarvo::kLargestAvatarSide : tarvo::kLargestDownloadedSide;
}

}  // namespace

Resource* Resource::getInstance() { return &engine::immortal<Resource>(); }

Resource::Resource() { load(); }

Resource::~Resource() = default;

void Resource::load() {
  records_.clear();
  const std::string index = engine::files::read(indexPath()).value_or("");
  for (size_t offset = 0; offset + sizeof(RESOURCEINFO) <= index.size(); offset += sizeof(RESOURCEINFO)) {
    RESOURCEINFO record;
    std::memcpy(&record, &index[offset], sizeof record);
    record.padding = 0;
    if (tarvo::timeInterval() - record.time < kLifetime && engine::files::exists(pathById(record.id))) {
      records_[record.id] = record;
    }
  }
  dropFilesWithoutRecord();
}

// The index is the only way back to a picture's file: once its record has gone, for its age or with a
// damaged index, nothing would ever read or replace the file again.
void Resource::dropFilesWithoutRecord() const {
  std::error_code failed;
  for (const auto& file : std::filesystem::directory_iterator(engine::files::writableDirectory(), failed)) {
    const std::string name = file.path().filename().string();
    int64_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    const bool isPicture = file.is_regular_file(failed) && error == std::errc() &&
                           end == name.data() + name.size() && pathById(id) == file.path();
    if (isPicture && !records_.contains(static_cast<uint64_t>(id)))
      std::filesystem::remove(file.path(), failed);
  }
}

void Resource::save() const {
  std::string index;
  for (const auto& [id, record] : records_)
    index.append(reinterpret_cast<const char*>(&record), sizeof record);
  tarvo::Storeage::getInstance()->write(indexPath(), index);
}

std::string Resource::urlBy(uint64_t id, uint64_t, ResouceType type) const {
  return resourceUrl_ + tarvo::formatText("%d/%d/%s%lld", id / 1'000'000, id / 1000 % 1000,
                                          type == ResouceType::Avatar ? "avatar_" : "",
                                          static_cast<int64_t>(id));
}

std::string Resource::pathById(uint64_t id) {
  return engine::files::writablePath(std::to_string(static_cast<int64_t>(id)));
}

bool Resource::isImage(const std::string& path) {
  return engine::Image::formatOf(engine::files::read(path).value_or("")) != engine::Image::Format::Unknown;
}

bool Resource::setTexture(engine::Sprite* sprite, const std::string& path) {
  return sprite && isImage(path) && sprite->setTexture(path);
}

bool Resource::holds(uint64_t id, uint64_t version) const {
  const auto record = records_.find(id);
  if (record == records_.end() || record->second.version != version) return false;
  // Judged whole, as it is to be shown: a picture cut short on the disk still begins as one, and would show
  // nothing for a day. Each file is decoded once for all that show it.
  const std::string path = pathById(id);
  if (engine::textures::load(path, largestSideOf(record->second.type))) return true;
  makeRoomFor(path);
  return false;
}

// Whatever stands where a picture is to be stored, a damaged one or a folder, is kept aside, out of the way
// of the fetch that replaces it.
void Resource::makeRoomFor(const std::string& path) {
  if (!engine::files::isTaken(path)) return;
  engine::log("%s is damaged and is set aside", path.c_str());
  engine::files::setAside(path);
}

bool Resource::isFetching(uint64_t id) const {
  return std::ranges::any_of(urlToId_, [id](const auto& fetch) { return fetch.second == id; });
}

void Resource::download(engine::Sprite* sprite, uint64_t id, uint64_t version, ResouceType type) {
  const engine::Shared<engine::Sprite> asker = sprite;
  std::erase_if(waiting_, [&](const Waiter& waiter) { return waiter.sprite == asker; });
  if (holds(id, version)) {
    if (asker) show(*asker, id, type);
    return;
  }

  pending_[id] = {id, version, type};
  if (!asker) return;
  waiting_.push_back({asker, id, asker->pictureSerial()});
  if (!isFetching(id)) download(id, version, type);
}

void Resource::download(uint64_t id, uint64_t version, ResouceType type) {
  auto request = engine::make<engine::HttpRequest>();
  request->url = urlBy(id, version, type);
  request->callback = [this](const engine::HttpResponse& response) { onResponse(response); };
  pending_[id] = {id, version, type};
  urlToId_[request->url] = id;
  engine::HttpClient::getInstance()->sendImmediate(request);
}

void Resource::onResponse(const engine::HttpResponse& response) {
  const auto fetch = urlToId_.extract(response.request->url);
  if (!fetch) return;
  const uint64_t id = fetch.mapped();
  const auto wanted = pending_.extract(id);
  const bool arrived = wanted && response.succeeded && store(wanted.mapped(), response.body);
  const ResouceType type = wanted ? wanted.mapped().type : ResouceType::Picture;

  for (Waiter& waiter : std::exchange(waiting_, {})) {
    if (waiter.id != id) {
      waiting_.push_back(std::move(waiter));
    } else if (arrived && waiter.sprite->pictureSerial() == waiter.pictureSerial) {
      show(*waiter.sprite, id, type);
    }
  }
}

// The file may have been changed since it was stored, so it is read no larger than it is kept.
void Resource::show(engine::Sprite& sprite, uint64_t id, ResouceType type) {
  if (const auto texture = engine::textures::load(pathById(id), largestSideOf(type)))
    sprite.setTexture(texture);
}

// A reply that is no picture, or a failed write, leaves the earlier version's record and file, so that the
// next request fetches again.
bool Resource::store(RESOURCEINFO picture, const std::string& reply) {
  const int largestSide =
      picture.type == ResouceType::Avatar ? tarvo::kLargestAvatarSide : tarvo::kLargestDownloadedSide;
  const auto bytes =
      tarvo::pictureToStore(reply, largestSide, urlBy(picture.id, picture.version, picture.type));
  if (!bytes) return false;
  const std::string path = pathById(picture.id);
  if (!engine::files::exists(path)) makeRoomFor(path);
  if (tarvo::Storeage::getInstance()->write(path, *bytes) < 0) return false;
  picture.time = tarvo::timeInterval();
  records_[picture.id] = picture;
  engine::textures::drop(path);
  return true;
}

}  // namespace kavo
