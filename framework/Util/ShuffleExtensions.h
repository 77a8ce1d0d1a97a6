/// Puts a list in a random order, drawing from the game's generator.
#pragma once

#include <iterator>
#include <utility>

#include "engine/core/Random.h"

namespace vesk::ShuffleExtensions {

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
    const int j = GameRandom().Range(0, i + 1);
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
  }
}

}  // namespace vesk::ShuffleExtensions
