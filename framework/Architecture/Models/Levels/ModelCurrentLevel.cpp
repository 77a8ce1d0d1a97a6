/*
 * Pairs a level index with an id from the level order.
 */
#include "framework/Architecture/Models/Levels/ModelCurrentLevel.h"

#include "framework/Architecture/Models/Levels/ModelLevelOrder.h"

namespace vesk {

void CurrentLevelRecord::Describe(Fields& f) {
  f("ID", ID);
  f("Index", Index);
}

void ModelCurrentLevel::SetLevel(int index) {
  const auto& order = GetModel<ModelLevelOrder>();
  const int count = static_cast<int>(order.Order.size());
  // With ten levels, index 12 looks up place 2 but is stored as 12, so `Level()` gives 13.
  SetLevel(index, order.GetLevel(count > 0 ? index % count : index).ID);
}

}  // namespace vesk
