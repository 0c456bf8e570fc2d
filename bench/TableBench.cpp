// What the table screen costs during a break of a full rack at 1280x768: the time of a frame and its draw
// calls, with and without the graphics driver, and whether a service that never answers lengthens frames.
// And what an idle table writes to disk.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "FrameTimes.h"
#include "TableBreak.h"
#include "engine/files/Files.h"
#include "engine/http/HttpClient.h"
#include "services/api/ApiRequester.h"
#include "services/records/UserInfo.h"

namespace bench {
namespace {

enum class Service { Offline = 0, Answering = 1, Silent = 2 };

/// Of the software driver that paints the frames.
std::string rendererName() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "no renderer";
}

/// A save of the player's hearts, as the game sends after a play; one that is never answered stays in
/// flight through the next break.
void sendSave(support::GameStage& game) {
  kavo::UserInfo& player = *game.game().getUserInfo();
  kavo::ApiRequester::getInstance()->saveData(player.getUserId(), player.getHeart(), player.getStar(),
                                              nullptr);
}

void TableBreakFrame(benchmark::State& state) {
  const bool painted = state.range(0) != 0;
  const auto network = static_cast<Service>(state.range(1));
  TableBreak table(network != Service::Offline);
  if (!table.isReady()) return state.SkipWithError("the table screen did not open on a full rack");
  if (network == Service::Silent)
    table.game().service()->misbehave("", service::LocalService::Fault::NeverAnswer);
  support::Stage& stage = table.stage();
  stage.setPainting(painted);

  FrameTimes frames;
  int awaiting = 0;  // frames begun with a request in flight
  for ([[maybe_unused]] auto _ : state) {
    if (!table.screen().isSimulating()) {
      table.breakWhenResting();
      if (network == Service::Silent) sendSave(table.game());
    }
    awaiting += engine::HttpClient::getInstance()->isIdle() ? 0 : 1;
    const auto start = std::chrono::steady_clock::now();
    stage.step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frames.add(seconds, stage.drawCalls());
  }
  frames.report(state);
  state.counters["breaks"] = table.breaks();
  state.counters["frames_awaiting_reply"] = awaiting;
  if (painted) state.SetLabel(rendererName());
  if (network == Service::Silent) table.game().service()->behave();
}
BENCHMARK(TableBreakFrame)
    ->ArgNames({"painted", "service"})
    ->Args({0, static_cast<int>(Service::Offline)})
    ->Args({1, static_cast<int>(Service::Offline)})
    ->Args({0, static_cast<int>(Service::Answering)})
    ->Args({0, static_cast<int>(Service::Silent)})
    ->Iterations(3000)  // some five breaks
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Counts the files written in a folder, as the system sees them: each closed after writing, or renamed
/// into place.
class WriteCounter {
 public:
  explicit WriteCounter(const std::string& folder)
      : watch_(inotify_init1(IN_NONBLOCK)),
        ok_(inotify_add_watch(watch_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) >= 0) {}
  ~WriteCounter() { close(watch_); }
  WriteCounter(const WriteCounter&) = delete;
  WriteCounter& operator=(const WriteCounter&) = delete;

  bool isWatching() const { return ok_; }
  /// Since the last call.
  int take() {
    int count = 0;
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(watch_, events, sizeof events)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        ++count;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return count;
  }

 private:
  int watch_;
  bool ok_;
};

/// The table at rest after a break, waiting for the next shot, with the service answering. What the break
/// itself writes shows that the count sees the game's writes.
void TableIdleWrites(benchmark::State& state) {
  constexpr double kIdleSeconds = 30;
  TableBreak table(/*online=*/true);
  if (!table.isReady()) return state.SkipWithError("the table screen did not open on a full rack");
  WriteCounter writes(engine::files::writableDirectory());
  if (!writes.isWatching()) return state.SkipWithError("cannot watch the writable directory");
  table.breakWhenResting();
  table.stage().runUntil([&table] { return !table.screen().isSimulating(); });
  table.stage().run(2);  // the verdicts on the break and what they save
  table.game().settle();
  state.counters["files_written_by_break"] = writes.take();

  int written = 0;
  for ([[maybe_unused]] auto _ : state) {
    table.stage().run(kIdleSeconds);
    table.game().settle();
    written += writes.take();
  }
  state.counters["files_written_per_s"] =
      static_cast<double>(written) / (kIdleSeconds * static_cast<double>(state.iterations()));
}
BENCHMARK(TableIdleWrites)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
