/*
 * Describes stories, their battle roads and the enemy waves, and hands out stories and battles by
 * index. The path runs from StoryListInfo to a StoryInfo, through its BattleRoad to a BattleInfo,
 * and on to an enemy deck and its waves. Describe checks limits within one record, while Check
 * compares sizes in the assets that a story refers to.
 */
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"

#include "engine/assets/ContentCheck.h"
#include "engine/core/Format.h"
#include "game/Scripts/MasterDatas/Lookup.h"

namespace vesk {

void EnemySpawnSet::Describe(Fields& f) {
  f.Required("SpawnTime", SpawnTime);
  f.Required("SoldierDataIndexList", SoldierDataIndexList);
  for (const int kind : SoldierDataIndexList) {
    f.Check(kind >= 0 && kind < kSoldierKinds, "a wave names its units by 0, 1 or 2");
  }
}

void BattleInfo::Describe(Fields& f) {
  f("EnemyDeckInfo", EnemyDeckInfo);
  f("EnemySpawnSetList", EnemySpawnSetList);
}

// A battle stores no background; it shows that of the enemy deck's rank.
const Template<>& BattleInfo::BG() const { return EnemyDeckInfo->BaseStageInfo->BG; }

void BattleRoadInfo::Describe(Fields& f) {
  f("Battles", Battles);
  f.Check(!Battles.empty(), "a road needs a battle");
}

// With 6 battles, index 6 gives the first one again.
BattleInfo& BattleRoadInfo::GetBattleInfo(int index) const { return *Wrapped(Battles, index); }

void StoryInfo::Describe(Fields& f) {
  f("BattleRoad", BattleRoad);
  f("DeckList", DeckList);
}

void StoryListInfo::Describe(Fields& f) { f("StoryInfos", StoryInfos); }

// A wrong count is reported against the road or the deck list, the asset that holds the entries,
// not against the story list.
void StoryInfo::CheckFrame(ContentCheck& check) const {
  check.Require(BattleCount() == StoryListInfo::kBattlesPerStory, BattleRoad->GetSource(),
                Format("a story has {0} battles", StoryListInfo::kBattlesPerStory));
  check.Require(DeckList->DeckInfos.size() == StoryListInfo::kRanksPerStory, DeckList->GetSource(),
                Format("a story has {0} ranks", StoryListInfo::kRanksPerStory));
}

void StoryListInfo::Check(ContentCheck& check) {
  for (const StoryInfo& story : StoryInfos) story.CheckFrame(check);
}

const StoryInfo& StoryListInfo::GetStoryInfo(int index) const { return Wrapped(StoryInfos, index); }

}  // namespace vesk
