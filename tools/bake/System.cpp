/*
 * Gives the steps whole-file reading and writing, child processes and a parallel loop, with
 * failures reported by throwing. `runTool` hands a child three in-memory files as its standard
 * streams, waits for its end and then reads back what it wrote. `inParallel` shares indices among
 * threads through one counter and joins them before it looks at their errors.
 */
#include "bake/System.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "bake/BakeError.h"

namespace bake {
namespace {

/// A standard stream of a tool. Unlike a pipe it never fills, so nothing can deadlock.
class MemoryFile {
 public:
  // The tool sees just the copies that `runTool` makes on descriptors 0 to 2, as duplicating
  // clears the close-on-exec flag.
  MemoryFile() : descriptor_(memfd_create("bake", MFD_CLOEXEC)) {
    if (descriptor_ < 0) throw BakeError("cannot make a temporary file");
  }
  ~MemoryFile() { close(descriptor_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int descriptor() const { return descriptor_; }

  // Writing at an explicit offset leaves the file position at 0, where the tool starts to read.
  void fill(const std::string& bytes) const {
    if (pwrite(descriptor_, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
      throw BakeError("cannot write a temporary file");
    }
  }

  std::string contents() const {
    std::string bytes(static_cast<size_t>(lseek(descriptor_, 0, SEEK_END)), '\0');
    if (pread(descriptor_, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
      throw BakeError("cannot read a temporary file");
    }
    return bytes;
  }

 private:
  int descriptor_;
};

// The pointers lead into `words`, which must outlive their use; the closing null ends the list for
// `posix_spawnp`.
std::vector<char*> pointersTo(const std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw BakeError(path, "cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  static std::atomic<int> serial;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The draft lies in the target's own folder, as a rename replaces a file in one step only within
  // a file system. The number keeps threads from sharing a draft.
  const std::string draft = path + ".draft" + std::to_string(serial++);
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  // Checked after closing, so that an error in flushing the last bytes counts too.
  if (!file) throw BakeError(path, "cannot be written");
  std::filesystem::rename(draft, path);
}

std::string runTool(const std::vector<std::string>& command, const std::string& input,
                    const std::vector<std::string>& environment) {
  const MemoryFile in;
  const MemoryFile out;
  const MemoryFile complaints;
  in.fill(input);

  // The first setting of a name is the one that counts.
  std::vector<std::string> settings = environment;
  for (char** setting = environ; *setting; ++setting) settings.emplace_back(*setting);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, in.descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, out.descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, complaints.descriptor(), STDERR_FILENO);
  pid_t process = 0;
  const int error = posix_spawnp(&process, command.front().c_str(), &streams, nullptr,
                                 pointersTo(command).data(), pointersTo(settings).data());
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw BakeError("cannot run " + command.front(), std::strerror(error));

  int status = 0;
  // A status of 0 means a normal exit with code 0; a signal or another code is a failure.
  if (waitpid(process, &status, 0) != process || status != 0) {
    throw BakeError(command.front() + " failed", complaints.contents());
  }
  return out.contents();
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> errors(count);
  std::atomic<size_t> next = 0;
  const auto takeTurns = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        errors[index] = std::current_exception();
        // Stops handing out indices, while those already taken run on. They are taken in rising
        // order, so every index below the failed one has its turn and the lowest error is sure to
        // be found.
        next = count;
      }
    }
  };
  {
    // The end of this block joins the threads, so the errors are read when nobody writes them any
    // more. `hardware_concurrency` may return 0, hence the minimum of one.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(takeTurns);
  }
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace bake
