/// What one side brings into a battle, and a story's list of them by rank.
#pragma once

#include <string>
#include <vector>

#include "game/Scripts/MasterDatas/Decks/SoldierData.h"
#include "game/Scripts/MasterDatas/Decks/UpgradeParameterInfo.h"
#include "game/Scripts/MasterDatas/Stages/BaseStageInfo.h"

namespace vesk {

/// A deck's castle when it is the enemy's.
struct CastleData {
  void Describe(Fields& f);

  double HP = 0;
  /// Coins for each hit on it.
  double HitCash = 0;
};

class DeckInfo : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// Fresh copies, with their look and their names in the current language.
  std::vector<SoldierData> Soldiers() const;

  const Sprite& RankIcon() const { return BaseStageInfo->RankIcon; }
  std::string RankName() const { return BaseStageInfo->RankNameLocale(); }
  std::string RankDescription() const { return BaseStageInfo->RankDescriptionLocale(); }
  const auto& CastleTemplate() const { return BaseStageInfo->CastleTemplate; }

  Ref<vesk::SoldierPackInfo> SoldierPackInfo;
  vesk::CastleData CastleData;
  Ref<vesk::UpgradeParameterInfo> UpgradeParameterInfo;
  Ref<vesk::BaseStageInfo> BaseStageInfo;
};

class DeckListInfo : public Asset {
 public:
  void Describe(Fields& f) override;

  /// The ranks repeat after the last.
  DeckInfo& GetDeckInfo(int index) const;
  bool HasDeck(int index) const { return index < std::ssize(DeckInfos); }

  /// Whether there is such a rank to rise to. In an event, the current rank's battle must have been won as well.
  bool CanEvolution(int rank) const;

  std::vector<Ref<DeckInfo>> DeckInfos;
};

}  // namespace vesk
