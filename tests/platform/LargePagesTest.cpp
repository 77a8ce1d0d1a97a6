#include "platform/desktop/LargePages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace vesk::platform {
namespace {

/// Large pages on request, and memory lent before it is used: a system that counts every reserve strictly may refuse
/// the heap's.
bool SystemOffersLargePages() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::ifstream lending("/proc/sys/vm/overcommit_memory");
  std::string modes;
  int strictness = 0;
  return std::getline(setting, modes) && modes.find("[never]") == std::string::npos && lending >> strictness &&
         strictness != 2;
}

/// Whether some part of this process's heap is advised for large pages, as the kernel lists its regions.
bool HeapHasAdvisedPart() {
  std::ifstream regions("/proc/self/smaps");
  bool inHeap = false;
  for (std::string line; std::getline(regions, line);) {
    if (line.find('-') < line.find(' ')) {
      inHeap = line.ends_with("[heap]");
    } else if (inHeap && line.starts_with("VmFlags:") && (line + ' ').find(" hg ") != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST(LargePages, TheHeapIsAdvised) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers keep a heap of their own";
#endif
  if (!SystemOffersLargePages()) GTEST_SKIP() << "this system offers no large pages";
  PutTheHeapOnLargePages();
  EXPECT_TRUE(HeapHasAdvisedPart());
}

}  // namespace
}  // namespace vesk::platform
