// One run of the baker as its steps see it: the sources, the bundle and the results of earlier runs.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace bake {

struct Options {
  std::string source;
  std::string bundle;  ///< The baker keeps its own files beside it, in "<bundle>.cache".
  std::string fonts = "/usr/share/fonts/opentype/roboto/slab";
  std::string sheets;  ///< Where contact sheets go; none are made when empty.
};

/// A short name for some bytes, for use in the recipe of something made from them.
std::string fingerprint(const std::string& bytes);

/// Any thread may call any member but `finish`.
class Bakery {
 public:
  explicit Bakery(Options options);

  const Options& options() const { return options_; }

  std::string sourcePath(const std::string& relative) const;
  std::string read(const std::string& relative) const;
  /// The sources at any depth under `folder` whose names end in `suffix`: sorted, as `read` takes them.
  std::vector<std::string> list(const std::string& folder, const std::string& suffix) const;

  /// Adds a file to the bundle, leaving it untouched when it already holds these bytes.
  void put(const std::string& path, const std::string& bytes);

  /// What `make` returns, or returned in an earlier run for the same `recipe`, which must therefore hold
  /// everything that the result depends on.
  std::string cached(const std::string& recipe, const std::function<std::string()>& make);
  /// A path for a step's working file, which lasts until the end of the run.
  std::string scratchPath(const std::string& name) const;

  /// Removes what earlier runs made and this one did not.
  void finish();

  /// How many results were not in the cache.
  int madeCount() const { return madeCount_; }

 private:
  std::string ledgerPath() const;

  Options options_;
  std::string cache_;
  std::mutex mutex_;
  std::set<std::string> outputs_;
  std::set<std::string> results_;
  int madeCount_ = 0;
};

}  // namespace bake
