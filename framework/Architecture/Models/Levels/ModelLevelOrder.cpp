/*
 * Resolves an index in two steps: the remote list gives an id, and `Order` gives the level with
 * that id. An id that no level has falls back to the level at the same index in `Order`.
 */
#include "framework/Architecture/Models/Levels/ModelLevelOrder.h"

#include <stdexcept>

namespace vesk {
namespace {

template <class T>
const T& Repeating(const std::vector<T>& list, int index) {
  // Also guards the modulo below against an empty list. With three entries, index 7 gives the one
  // at 1.
  if (list.empty() || index < 0) throw std::out_of_range("There is no level at " + std::to_string(index));
  return list[static_cast<std::size_t>(index) % list.size()];
}

}  // namespace

void ModelLevelOrder::Describe(Fields& f) {
  f("OrderPrefix", OrderPrefix);
  f("Order", Order);
  f("customOrder", _customOrder);
}

ModelLevelSettingsBase& ModelLevelOrder::FindLevel(int index) const {
  const int id = Repeating(_customOrder->AppliedValue, index);
  for (const auto& level : Order) {
    if (level && level->ID == id) return *level;
  }
  return *Repeating(Order, index);
}

std::vector<Ref<ModelLevelSettingsBase>> ModelLevelOrder::GetOrder() const {
  std::vector<Ref<ModelLevelSettingsBase>> levels;
  for (int index = 0; index < std::ssize(_customOrder->AppliedValue); ++index) levels.emplace_back(FindLevel(index));
  return levels;
}

}  // namespace vesk
