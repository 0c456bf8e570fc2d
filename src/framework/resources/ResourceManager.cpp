/*
 * Serves pictures by address from a folder on disk, downloads those that are not there, and runs
 * the resource updater on a thread. A request is answered from the folder or joins the waiting
 * list of its address, and the reply is checked, stored and handed to that whole list. The waiting
 * lists belong to the main thread; the updater's thread shares two atomic flags with it, one to
 * report that it runs and one to be told to stop.
 */
#include "framework/resources/ResourceManager.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/Files.h"
#include "engine/files/SetAside.h"
#include "engine/http/HttpClient.h"
#include "engine/render/Image.h"
#include "framework/core/MD5.h"
#include "framework/core/Paths.h"
#include "framework/core/Storeage.h"
#include "framework/resources/DownloadedPicture.h"
#include "framework/resources/ResourceUpdater.h"

namespace tarvo {
namespace {

constexpr double kConnectTimeOut = 30;  // s

std::string cachePath(const std::string& url) {
  return appendItemPath(ResourceManager::getResourceFolder(), ResourceManager::getFileNameFromUrl(url));
}

/// A file in the folder's place would keep every download from being kept; it is set aside instead.
void makeFolder(const std::string& path) {
  if (createFolderIfNeed(path)) return;
  engine::log("%s is no folder and is set aside", path.c_str());
  if (engine::files::setAside(path)) createFolderIfNeed(path);
}

/// Whether the cache holds a sound picture for the address. Anything else there, damaged bytes or a folder,
/// is set aside, to be fetched again: it would be handed out, or block the fetched one, for good.
bool holdsPicture(const std::string& path) {
  if (!engine::files::isTaken(path)) return false;
  // The file is read and decoded at each lookup, so even a cache hit costs a full decode.
  if (const auto bytes = engine::files::read(path);
      bytes && engine::Image::decode(*bytes, path, kLargestDownloadedSide)) {
    return true;
  }
  engine::log("%s is damaged and is set aside", path.c_str());
  engine::files::setAside(path);
  return false;
}

}  // namespace

ResourceManager* ResourceManager::getInstance() { return &engine::immortal<ResourceManager>(); }

// The running thread uses this object's flags, and a `std::thread` destroyed while joinable ends
// the program, so it is joined at shutdown.
ResourceManager::ResourceManager() : shutdown_(engine::onShutdown([this] { stopUpdate(); })) {
  makeFolder(getTempFolder());
  makeFolder(getResourceFolder());
}

std::string ResourceManager::getResourceFolder() { return engine::files::writablePath("res"); }
std::string ResourceManager::getTempFolder() { return engine::files::writablePath("tmp"); }
// The hash turns an address with slashes and query characters into one flat file name, the same at
// each call.
std::string ResourceManager::getFileNameFromUrl(const std::string& url) { return "onl_" + md5(url); }

void ResourceManager::downloadResource(engine::RefCounted* subject, const std::string& url,
                                       ResourceCallback callback, engine::RefCounted* otherData) {
  if (const std::string path = cachePath(url); holdsPicture(path)) {
    // On a hit the callback runs before this method returns, so the caller must be ready for it.
    if (callback) callback(path, subject, otherData);
    return;
  }
  // Three requests for one address while it is loading make one download and three answers: only
  // the first gets past this line.
  if (!checkUrl(url, subject, std::move(callback), otherData)) return;

  auto request = engine::make<engine::HttpRequest>();
  request->url = url;
  request->callback = [this](const engine::HttpResponse& response) { onHandleResourceOnline(response); };
  engine::HttpClient* client = engine::HttpClient::getInstance();
  client->limits().connectTimeout = kConnectTimeOut;
  client->sendImmediate(request);
}

bool ResourceManager::checkUrl(const std::string& url, engine::RefCounted* subject, ResourceCallback callback,
                               engine::RefCounted* otherData) {
  // An entry that is already there is left as it is, so earlier requesters keep their places.
  const auto [entry, isFirst] = waiting_.try_emplace(url);
  entry->second.setURLPath(url);
  ResourceOnlineItem& item = entry->second.items().emplace_back(std::move(callback));
  item.setSubject(subject);
  item.setOtherData(otherData);
  return isFirst;
}

bool ResourceManager::checkObj(const std::string& url, const engine::RefCounted* subject) {
  const auto entry = waiting_.find(url);
  if (entry == waiting_.end()) return true;
  auto& items = entry->second.items();
  const auto item = std::find_if(items.begin(), items.end(),
                                 [subject](const auto& other) { return other.getSubject() == subject; });
  // The entry stays even when its list is now empty. The download goes on, and a later request
  // joins it instead of starting a second.
  if (item != items.end()) items.erase(item);
  return false;
}

void ResourceManager::onHandleResourceOnline(const engine::HttpResponse& response) {
  // Taken out first, since a callback may ask for more.
  const auto entry = waiting_.extract(response.request->url);
  const std::string path = cachePath(response.request->url);
  // The waiting list has already been taken out, so after a failure the next request for the
  // address counts as the first and downloads again.
  if (!response.succeeded) return;
  // What the cache fetches is shown as a picture; anything else would be kept and handed out as one.
  const auto picture = pictureToStore(response.body, kLargestDownloadedSide, response.request->url);
  if (picture) makeFolder(getResourceFolder());
  // The write comes before the test of `entry`, so a picture that nobody waits for is still
  // cached.
  if (!picture || Storeage::getInstance()->write(path, *picture) < 0 || !entry) return;
  for (const ResourceOnlineItem& item : entry.mapped().items()) item.answer(path);
}

bool ResourceManager::startUpdate(const std::string& manifestUrl) {
  if (updating_) return false;
  // A thread that has finished stays joinable until it is joined, and assigning over a joinable
  // thread ends the program.
  if (updater_.joinable()) updater_.join();
  // Both flags are set before the thread starts. Set afterwards, `updating_` could overwrite the
  // false of a thread that had already ended and stay true.
  updating_ = true;
  stopping_ = false;
  updater_ = std::thread([this, manifestUrl, delegate = delegate_] {
    // Stands in when no delegate is set, so that the updater can hold a reference; it lives as
    // long as the run.
    ResourceManagerDelegate nobody;
    ResourceUpdater({getTempFolder(), getResourceFolder()}, delegate ? *delegate : nobody, stopping_)
        .download(manifestUrl);
    updating_ = false;
  });
  return true;
}

void ResourceManager::stopUpdate() {
  // The flag goes first, since the join waits until the updater has seen it or finished.
  stopping_ = true;
  if (updater_.joinable()) updater_.join();
}

}  // namespace tarvo
