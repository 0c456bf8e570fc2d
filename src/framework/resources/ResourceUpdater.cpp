/*
 * Brings the online assets up to date with a manifest, in one blocking run on the calling thread.
 * The manifest is downloaded and its name and version adopted into the local copy; then its assets
 * are compared with the local ones, and those that differ are fetched, unpacked if need be and
 * recorded. `assets_` is the working state, and `saveLocalManifest` copies it into `resources_`
 * and writes that to disk. An asset counts as done only once its entry says so, which lets a later
 * run pick up what failed.
 */
#include "framework/resources/ResourceUpdater.h"

#include <algorithm>
#include <memory>

#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/files/UserDefaults.h"
#include "engine/http/CurlTarget.h"
#include "framework/core/Paths.h"

namespace tarvo {
namespace {

using engine::valueFor;
using engine::ValueMap;

constexpr char kResourceNameKey[] = "rmg_resouces_name";
constexpr char kManifestDownload[] = "resources.tmp";
constexpr char kAssets[] = "assets";
constexpr char kCompress[] = "compress";
constexpr char kFileName[] = "filename";
constexpr char kUpdated[] = "updated";
constexpr char kVersion[] = "version";

constexpr long kConnectTimeOut = 30;  // s
constexpr long kLowSpeedLimit = 1;    // bytes a second
constexpr long kLowSpeedTime = 5;     // s

/// A name that stays in the folder that it is joined to.
bool isPlainName(std::string_view name) {
  // The length of 3 is given because the set itself holds a NUL, at which a plain C string would
  // end. "a.zip" passes; "..", "a/b.zip" and an empty name do not.
  return !name.empty() && !name.starts_with('.') &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// What `onProgress` needs, handed through libcurl as a plain pointer; it must outlive the
// transfer.
struct Watcher {
  ResourceManagerDelegate& delegate;
  const std::atomic<bool>& stopping;
};

size_t onChunk(char* bytes, size_t size, size_t count, void* resource) {
  // Any count other than the one received makes libcurl abort, so a failed write ends the
  // transfer.
  return static_cast<ResourceInfo*>(resource)->receiveData({bytes, size * count}) ? size * count : 0;
}

int onProgress(void* watcher, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  const Watcher& self = *static_cast<Watcher*>(watcher);
  // 512 of 2048 bytes give 25. While the total is unknown it is 0 and 1 takes its place, so the
  // first bytes already give the capped 100.
  const double percent = 100.0 * static_cast<double>(received) / static_cast<double>(total > 0 ? total : 1);
  self.delegate.onDownloadPercent(static_cast<float>(std::min(percent, 100.0)));
  // Anything but 0 makes libcurl abort, which is how a stop reaches a transfer in progress.
  return self.stopping;
}

bool transfer(ResourceInfo& resource, Watcher watcher) {
  const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) return false;
  engine::setCurlTarget(curl, resource.getURL());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onChunk);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &resource);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &watcher);
  // Keeps libcurl from using signals for its timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeOut);
  // With the next line, a transfer slower than 1 byte a second for 5 seconds is given up, so a
  // stalled server cannot hold the thread.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedLimit);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedTime);
  if (curl_easy_perform(curl) != CURLE_OK) return false;

  // To libcurl an error page is a transfer like any other.
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return status == 200;
}

}  // namespace

// Members are initialised in the order of their declaration, and each of the last three is built
// from the one before: path, list, assets. Reordering them in the class would read an unset
// member.
ResourceUpdater::ResourceUpdater(Folders folders, ResourceManagerDelegate& delegate,
                                 const std::atomic<bool>& stopping)
    : folders_(std::move(folders)),
      delegate_(delegate),
      stopping_(stopping),
      resourceName_(
          engine::userDefaults::getString(kResourceNameKey, engine::files::writablePath(kResourceNameKey))),
      resources_(engine::plist::read(resourceName_)),
      assets_(valueFor(resources_, kAssets).asMap()) {}

void ResourceUpdater::download(const std::string& manifestUrl) {
  ResouceList manifest;
  manifest.setURL(manifestUrl);
  manifest.setFileName(appendItemPath(folders_.downloads, kManifestDownload));
  delegate_.onUpdateStarted();
  if (!fetch(manifest) || !adoptManifest(manifest.contents())) return delegate_.onDownloadFailed();

  std::vector<ResourceInfo> assets = outdatedAssets(manifest.contents());
  int index = 0;
  int failures = 0;
  for (ResourceInfo& asset : assets) {
    // A stop seen here leaves without `onUpdateFinished`.
    if (stopping_) return;
    delegate_.onFileStarted(++index, failures, static_cast<int>(assets.size()));
    // One failure does not keep the remaining assets from being tried.
    if (!install(asset)) ++failures;
  }
  delegate_.onUpdateFinished();
}

bool ResourceUpdater::fetch(ResourceInfo& resource) {
  if (!resource.init()) return false;
  // For the manifest `onCompleteData` also parses, so a reply that is no property list is removed
  // like a broken transfer.
  if (transfer(resource, {delegate_, stopping_}) && resource.onCompleteData()) return true;
  resource.onErrorData();
  return false;
}

bool ResourceUpdater::adoptManifest(const ValueMap& manifest) {
  const std::string name = valueFor(manifest, kFileName).asString();
  if (!isPlainName(name)) return false;
  // The saved games live in the same folder; only an earlier manifest may be written over.
  const std::string path = engine::files::writablePath(name);
  if (engine::files::exists(path) && !engine::plist::read(path).contains(kAssets)) return false;

  // The new assets are not taken over here; `checkUpdateResource` enters them one by one, so that
  // their versions can still be compared with the local ones.
  resources_[kVersion] = valueFor(manifest, kVersion);
  resources_[kFileName] = name;
  resourceName_ = path;
  // Written before the name is remembered, so that a new name does not lose what is up to date.
  if (!saveLocalManifest()) return false;
  engine::userDefaults::set(kResourceNameKey, resourceName_);
  return true;
}

std::vector<ResourceInfo> ResourceUpdater::outdatedAssets(const ValueMap& manifest) {
  std::vector<ResourceInfo> assets;
  for (const auto& [url, value] : valueFor(manifest, kAssets).asMap()) {
    const ValueMap& entry = value.asMap();
    if (!checkUpdateResource(url, entry)) continue;
    ResourceInfo& asset = assets.emplace_back();
    asset.setURL(url);
    asset.setVersion(valueFor(entry, kVersion).asString());
    asset.setCompress(valueFor(entry, kCompress).asBool());
    // Left without a file, an asset with a hostile name fails when its turn comes.
    if (const std::string name = valueFor(entry, kFileName).asString(); isPlainName(name)) {
      asset.setFileName(appendItemPath(folders_.downloads, name));
    }
  }
  return assets;
}

// This changes state as well as answering: an outdated asset is entered as not updated. With "3"
// stored and updated, a manifest's "3" is skipped and "4" replaces the entry. Versions are
// compared as text for equality, so a lower one is fetched too.
bool ResourceUpdater::checkUpdateResource(const std::string& url, const ValueMap& entry) {
  const ValueMap& local = valueFor(assets_, url).asMap();
  if (valueFor(local, kUpdated).asBool() &&
      valueFor(local, kVersion).asString() == valueFor(entry, kVersion).asString()) {
    return false;
  }
  setLocalEntry(url, entry, false);
  return true;
}

bool ResourceUpdater::install(ResourceInfo& asset) {
  if (!fetch(asset)) {
    delegate_.onDownloadFailed();
    return false;
  }
  // An archive that does not unpack leaves the entry not updated, so the next run fetches it
  // again.
  if (asset.isCompress() &&
      !uncompressZip(asset.getFileName(), folders_.unpacked, UnzipMode::IntoOwnFolder)) {
    return false;
  }
  setLocalEntry(asset.getURL(), valueFor(assets_, asset.getURL()).asMap(), true);
  // Saved after each asset, so an interrupted run keeps those already installed.
  return saveLocalManifest();
}

// `entry` is taken by value because `install` passes one that comes out of `assets_`, the map
// changed here.
void ResourceUpdater::setLocalEntry(const std::string& url, ValueMap entry, bool updated) {
  entry[kUpdated] = updated;
  assets_[url] = std::move(entry);
}

bool ResourceUpdater::saveLocalManifest() {
  resources_[kAssets] = assets_;
  return engine::plist::write(resourceName_, resources_);
}

}  // namespace tarvo
