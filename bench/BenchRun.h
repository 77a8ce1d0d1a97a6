/// A headless run for a benchmark, at 540x960 with a new save. It sees the benchmarks' and the tests' content too.
#pragma once

#include <sys/resource.h>

#include <fstream>
#include <string>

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

/// The read calls that this process has made so far, by the kernel's count.
inline double ReadCalls() {
  std::ifstream counters("/proc/self/io");
  std::string name;
  for (double count = 0; counters >> name >> count;) {
    if (name == "syscr:") return count;
  }
  return 0;
}

/// Of the whole process so far.
inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

/// The read and write calls that this process has made, by the kernel's count.
inline double ReadsAndWrites() {
  std::ifstream counters("/proc/self/io");
  double calls = 0;
  std::string name;
  for (double count = 0; counters >> name >> count;) {
    if (name == "syscr:" || name == "syscw:") calls += count;
  }
  return calls;
}

}  // namespace vesk
