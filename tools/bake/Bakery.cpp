/*
 * Keeps a bake incremental with two records beside the bundle: the ledger of files put there, and
 * a folder of results named by the fingerprints of their recipes. Steps call `put` and `cached` as
 * they go, which note each path in `outputs_` and `results_` under `mutex_`. `finish` comes last,
 * when no step is running, and deletes what the records hold and these sets lack.
 */
#include "bake/Bakery.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "bake/BakeError.h"
#include "bake/System.h"

namespace bake {

namespace fs = std::filesystem;

std::string fingerprint(const std::string& bytes) {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
  return std::to_string(hash) + "-" + std::to_string(bytes.size());
}

Bakery::Bakery(Options options) : options_(std::move(options)) {
  if (!fs::is_directory(options_.source)) throw BakeError(options_.source, "is not a folder");
  fs::create_directories(options_.bundle);
  // `canonical` needs the folder to exist, hence the creation above. It also drops a trailing
  // slash, so that "out/" gives ".../out.cache", beside the bundle and not inside it.
  cache_ = fs::canonical(options_.bundle).string() + ".cache";
  fs::create_directories(cache_ + "/results");
  fs::create_directories(scratchPath(""));
}

std::string Bakery::sourcePath(const std::string& relative) const { return options_.source + "/" + relative; }

std::string Bakery::scratchPath(const std::string& name) const { return cache_ + "/scratch/" + name; }

std::string Bakery::ledgerPath() const { return cache_ + "/outputs"; }

std::string Bakery::read(const std::string& relative) const { return readFile(sourcePath(relative)); }

std::vector<std::string> Bakery::list(const std::string& folder, const std::string& suffix) const {
  std::vector<std::string> found;
  if (!fs::is_directory(sourcePath(folder))) return found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourcePath(folder))) {
    std::string relative = entry.path().lexically_relative(options_.source).string();
    if (entry.is_regular_file() && relative.ends_with(suffix)) found.push_back(std::move(relative));
  }
  // Folder iteration has no set order; sorting keeps anything built from this list the same from
  // run to run.
  std::sort(found.begin(), found.end());
  return found;
}

void Bakery::put(const std::string& path, const std::string& bytes) {
  {
    const std::lock_guard lock(mutex_);
    if (!outputs_.insert(path).second) throw BakeError(path, "is made twice");
  }
  const std::string target = options_.bundle + "/" + path;
  // Needs no lock, since the set above lets one caller alone past with this path.
  if (fs::exists(target) && readFile(target) == bytes) return;
  {
    // Noted at once, so that the files of a run that fails later can still be cleared away.
    const std::lock_guard lock(mutex_);
    std::ofstream(ledgerPath(), std::ios::app) << path << '\n';
  }
  writeFile(target, bytes);
}

std::string Bakery::cached(const std::string& recipe, const std::function<std::string()>& make) {
  const std::string path = cache_ + "/results/" + fingerprint(recipe);
  const bool known = fs::exists(path);
  {
    const std::lock_guard lock(mutex_);
    // Noted on a hit too, or `finish` would delete a result still in use.
    results_.insert(path);
    if (!known) ++madeCount_;
  }
  if (known) return readFile(path);
  std::string bytes = make();
  writeFile(path, bytes);
  return bytes;
}

void Bakery::finish() {
  // Only files in the ledger go: a bundle path given by mistake must not cost anyone a folder.
  std::ifstream earlier(ledgerPath());
  for (std::string path; std::getline(earlier, path);) {
    if (!outputs_.contains(path)) fs::remove(options_.bundle + "/" + path);
  }
  std::string ledger;
  for (const std::string& path : outputs_) ledger += path + '\n';
  // During the run the ledger only grew; this cuts it down to the files of this run, including
  // those that `put` left untouched.
  writeFile(ledgerPath(), ledger);

  for (const fs::directory_entry& entry : fs::directory_iterator(cache_ + "/results")) {
    if (!results_.contains(entry.path().string())) fs::remove(entry.path());
  }
  fs::remove_all(scratchPath(""));
}

}  // namespace bake
