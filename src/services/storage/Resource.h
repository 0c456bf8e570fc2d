// The picture cache: fetches pictures by id, keeps them as files for a day, and shows them on the sprites
// that wait for them. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Shared.h"

namespace engine {
class Sprite;
struct HttpResponse;
}  // namespace engine

namespace kavo {

enum class ResouceType : int32_t { Picture = 0, Avatar = 1 };

/// One entry of the index, laid out as "resource.bin" holds it.
struct RESOURCEINFO {
  uint64_t id = 0;
  uint64_t version = 0;
  ResouceType type = ResouceType::Picture;
  uint32_t padding = 0;
  double time = 0;  // when it was stored, in seconds since the epoch
};

class Resource {
 public:
  static Resource* getInstance();
  /// Loads the index.
  Resource();
  ~Resource();

  /// Keeps the entries that are under a day old and still have their file, and deletes the picture files
  /// that no entry kept names.
  void load();
  void save() const;

  /// Shows the picture on the sprite now or when it arrives, unless the sprite has been given another by
  /// then. Without a sprite it only notes the version that is wanted.
  void download(engine::Sprite* sprite, uint64_t id, uint64_t version, ResouceType type);
  /// Fetches the picture whether or not it is held.
  void download(uint64_t id, uint64_t version, ResouceType type);
  void onResponse(const engine::HttpResponse& response);

  std::string urlBy(uint64_t id, uint64_t version, ResouceType type) const;
  static std::string pathById(uint64_t id);
  static bool isImage(const std::string& path);
  /// False, and the sprite stays as it is, when the file is not a picture.
  static bool setTexture(engine::Sprite* sprite, const std::string& path);

  /// The picture server's base address, with its closing slash.
  const std::string& getResourceUrl() const { return resourceUrl_; }
  void setResourceUrl(std::string url) { resourceUrl_ = std::move(url); }

 private:
  struct Waiter {
    engine::Shared<engine::Sprite> sprite;
    uint64_t id;
    unsigned pictureSerial;  // the sprite's, when it asked
  };

  void dropFilesWithoutRecord() const;
  bool holds(uint64_t id, uint64_t version) const;
  static void makeRoomFor(const std::string& path);
  bool isFetching(uint64_t id) const;
  static void show(engine::Sprite& sprite, uint64_t id, ResouceType type);
  bool store(RESOURCEINFO picture, const std::string& reply);

  std::string resourceUrl_;
  std::map<uint64_t, RESOURCEINFO> records_;
  std::map<uint64_t, RESOURCEINFO> pending_;  // the version and type wanted
  std::map<std::string, uint64_t> urlToId_;   // the fetches under way
  std::vector<Waiter> waiting_;               // a sprite waits for one picture at most
};

}  // namespace kavo
