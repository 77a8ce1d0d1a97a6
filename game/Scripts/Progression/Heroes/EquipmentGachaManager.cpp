/*
 * Draws hero equipment from the pool that GachaIndex selects, adds each item to the player's
 * progress and then shows all of them in one result pop-up. Draws that give nothing are left out,
 * and with no item at all no pop-up opens.
 */
#include "game/Scripts/Progression/Heroes/EquipmentGachaManager.h"

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/MasterDatas/Heroes/EquipmentListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"

namespace vesk {

// Levels 0 to 8 use pool 0, level 9 alone pool 1, levels 10 to 19 pool 2, and from 20 on pool 3.
int EquipmentPoolOfLevel(int levelIndex) {
  if (levelIndex < 9) return 0;
  if (levelIndex == 9) return 1;
  return levelIndex < 20 ? 2 : 3;
}

void EquipmentGachaManager::Gacha(int num) {
  _dummy.clear();
  for (int i = 0; i < num; ++i) {
    if (std::optional<EquipGachaResult> result = DrawEquip()) _dummy.push_back(*result);
  }
  if (_dummy.empty()) return;
  // Opened before the raise, so that a pop-up that subscribes as it wakes still hears the result.
  PopUpManager::Instance()->Open(PopUpKey::EQUIPMENT_GACHA_RESULT);
  OnShowResult().Raise(_dummy);
}

Signal<const std::vector<EquipGachaResult>&>& EquipmentGachaManager::OnShowResult() {
  struct Result {
    Signal<const std::vector<EquipGachaResult>&> onShow;
  };
  return PerRun<Result>().onShow;
}

std::optional<EquipGachaResult> EquipmentGachaManager::DrawEquip() {
  const std::vector<HeroEquipGachaData>& pools = GetData<EquipGachaInfo>().Data;
  // The empty pool is ruled out here because the random pick below needs at least one item.
  if (GachaIndex < 0 || GachaIndex >= std::ssize(pools) || pools[GachaIndex].Data.empty()) return std::nullopt;
  const std::vector<Ref<EquipmentInfo>>& pool = pools[GachaIndex].Data;
  const EquipmentInfo& item = *pool[static_cast<std::size_t>(GameRandom().Range(0, static_cast<int>(pool.size())))];

  const OwnedEquipmentSaveData& owned = GetModel<ModelOwnedHero>().Data.AddProgress(item.Slot(), item.ID(), 1);
  // New means not yet read, so an unread item can count as new on a repeat draw.
  return EquipGachaResult{item, !owned.IsRead};
}

}  // namespace vesk
