/// A headless run for a benchmark, at 540x960 with a new save. It sees the benchmarks' and the tests' content too.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "tools/support/Checkout.h"
#include "tools/support/TempFolder.h"

namespace vesk {

class BenchRun {
 public:
  static constexpr float kFrame = 1.0F / 60;

  /// An empty name begins with no scene.
  explicit BenchRun(std::string scene)
      : _application(
            {.headless = true,
             .contentFolders = {CheckoutPath("bench/content"), CheckoutPath("tests/content"), CheckoutPath("content")},
             .firstScene = std::move(scene),
             .dataDir = _folder.Path() / "data",
             .cloudDir = _folder.Path() / "cloud"}) {}

  void Frames(int count, Engine::Drawing drawing) {
    for (int i = 0; i < count; ++i) _application.GetEngine().RunFrame(kFrame, drawing);
  }

 private:
  TempFolder _folder;
  Application _application;
};

/// The sum of the kernel's counts that are named, from an io file of /proc.
inline double IoCounts(const char* file, std::initializer_list<std::string_view> names) {
  std::ifstream counters(file);
  double calls = 0;
  std::string name;
  for (double count = 0; counters >> name >> count;) {
    if (std::ranges::find(names, name) != names.end()) calls += count;
  }
  return calls;
}

/// The read calls that this process has made so far, by the kernel's count.
inline double ReadCalls() { return IoCounts("/proc/self/io", {"syscr:"}); }

/// Of the whole process so far.
inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

/// The read and write calls that this process has made, by the kernel's count.
inline double ReadsAndWrites() { return IoCounts("/proc/self/io", {"syscr:", "syscw:"}); }

/// The same for the calling thread alone, which leaves out what workers write meanwhile.
inline double ThreadReadsAndWrites() { return IoCounts("/proc/thread-self/io", {"syscr:", "syscw:"}); }

}  // namespace vesk
