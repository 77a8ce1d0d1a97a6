/// What a tile or a pop-up shows of one card: the table's entry joined with the player's copies of it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/Scripts/MasterDatas/Cards/CardListInfo.h"

namespace vesk {

struct OwnedCardData;

struct CardData {
  CardData() = default;
  CardData(const CardInfo& card, const OwnedCardData& owned, int rarity, bool isNew);

  /// A level is bought with copies, up to the last level.
  bool IsUpgradable() const { return Level < MaxLevel && Progress >= MaxProgress; }
  void SetLevel(int level) { Level = level; }
  void SetProgress(int progress) { Progress = progress; }
  void SetMaxProgress(int maxProgress) { MaxProgress = maxProgress; }
  /// The player has looked at it.
  void Check() { IsNew = false; }

  int ID = 0;
  Sprite Icon;
  std::string Name;
  std::string Description;
  int Rarity = 0;
  int Level = 0;  ///< From 0.
  int MaxLevel = CardInfo::MaxLevel;
  int Progress = 0;
  int MaxProgress = 0;  ///< The copies that the next level takes.
  bool IsNew = false;
  std::vector<vesk::CardEffectType> CardEffectType;
};

}  // namespace vesk
