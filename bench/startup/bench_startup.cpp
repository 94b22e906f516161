// Start-up to a shown window: the whole program start in a fresh process (toolkit, fonts,
// pictures, 136 species and 501 quantities), and the window alone in a warm process.
// Time, and peak memory as the kernel counts it (resident set, KiB).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/app_folder.h"
#include "workbench/main_window.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--show-window-once";

// The child: start the toolkit, show the window, wait until it is on screen, end.
int ShowWindowOnce(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::SetApplicationFolder(VELKARO_APP_DIR);
  workbench::MainWindow window;
  window.show();
  return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}

void ProcessStartToShownWindow(benchmark::State& state) {
  const std::string self = std::string(VELKARO_APP_DIR) + "/bench_startup";
  long peak_kib = 0;
  for (auto _ : state) {
    char* arguments[] = {const_cast<char*>(self.c_str()), const_cast<char*>(kChildFlag), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ) != 0) {
      state.SkipWithError("cannot start the benchmark's child process");
      return;
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the window did not show");
      return;
    }
    peak_kib = std::max(peak_kib, usage.ru_maxrss);
  }
  state.counters["peak_rss_KiB"] = double(peak_kib);
}
BENCHMARK(ProcessStartToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

void WindowToShown(benchmark::State& state) {
  platform::SetApplicationFolder(VELKARO_APP_DIR);
  for (auto _ : state) {
    auto window = std::make_unique<workbench::MainWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
      state.SkipWithError("the window did not show");
      return;
    }
    state.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_KiB"] = double(usage.ru_maxrss);
}
BENCHMARK(WindowToShown)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // a display is used when one is asked for
  if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return ShowWindowOnce(argc, argv);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
