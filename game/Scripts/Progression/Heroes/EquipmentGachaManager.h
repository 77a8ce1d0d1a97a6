/// Draws equipment as the reward of a won level of the boss dungeon, adds it to the hero's, and shows what came.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class EquipmentInfo;

struct EquipGachaResult {
  Ref<const vesk::EquipmentInfo> EquipmentInfo;
  /// The player had not seen it before.
  bool IsNew = false;
};

class EquipmentGachaManager : public Component {
 public:
  void Describe(Fields& /*f*/) override {}

  /// The pieces of one draw, raised once "EQUIPMENT_GACHA_RESULT" has opened on them, for the result to show.
  static Signal<const std::vector<EquipGachaResult>&>& OnShowResult();

  /// Opens the result pop-up when anything was drawn. An empty pool gives nothing.
  void Gacha(int num);
  std::optional<EquipGachaResult> DrawEquip();

  const std::vector<EquipGachaResult>& LastResults() const { return _dummy; }

  /// The pool of the next draw.
  int GachaIndex = 0;

 private:
  std::vector<EquipGachaResult> _dummy;
};

/// The boss dungeon's better pools come at its later levels.
int EquipmentPoolOfLevel(int levelIndex);

}  // namespace vesk
