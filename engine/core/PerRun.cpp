#include "engine/core/PerRun.h"

#include <vector>

namespace vesk {
namespace {

std::vector<void (*)()> resets;

}  // namespace

void detail::AtRunEnd(void (*reset)()) { resets.push_back(reset); }

void EndRun() {
  // A destructor may ask for state that is already gone; that is made anew and dropped by a later turn.
  while (!resets.empty()) {
    const auto reset = resets.back();
    resets.pop_back();
    reset();
  }
}

}  // namespace vesk
