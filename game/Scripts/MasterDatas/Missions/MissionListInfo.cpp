/*
 * Reads the daily missions and words their descriptions. The target belongs to the mission and not
 * to its type, so one type can serve many missions and takes the target as an argument. Patterns
 * and their missions are reached by indices that wrap, and an empty table throws.
 */
#include "game/Scripts/MasterDatas/Missions/MissionListInfo.h"

#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Localizer.h"
#include "framework/Util/DoubleExtentions.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/PlayerStanding.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {
namespace {

constexpr std::string_view kSoldierMissionKey = "generated";

}  // namespace

void MissionType::Describe(Fields& f) {
  f("Description", Description);
  // A typed soldier mission does without this key, as its override words the text from
  // `kSoldierMissionKey`.
  f.Optional("DescriptionKey", DescriptionKey);
  f("WatchEvent", WatchEvent);
}

std::string MissionType::GetDescription(double targetCount) const {
  return Localizer::Localize(DescriptionKey, ToBigNumString(targetCount));
}

void TypedSoldierMissionType::Describe(Fields& f) {
  MissionType::Describe(f);
  f("soldierTypeIndex", _soldierTypeIndex);
  // `GetDescription` uses the index with `at`, which throws when it is out of range.
  f.Check(_soldierTypeIndex >= 0 && _soldierTypeIndex < kSoldierKinds, "a soldier is named by 0, 1 or 2");
}

void TypedSoldierMissionType::Check(ContentCheck& check) { RequireText(check, *this, kSoldierMissionKey); }

// Goes from the classic story to its deck, from there to the entry for the player's rank, and then
// to the soldier. This is looked up on each call, so the named soldier can change as the player
// advances. `PlaceIn` throws if the records have not answered yet.
std::string TypedSoldierMissionType::GetDescription(double targetCount) const {
  const PlayerStanding::Place classic = PlayerStanding::PlaceIn(ModeWQ::Classic);
  const StoryInfo& story = GetData<StoryListInfo>().GetStoryInfo(classic.Story);
  const DeckInfo& deck = story.DeckList->GetDeckInfo(classic.Rank);
  const BaseSoldierInfo& soldier = *deck.BaseStageInfo->SoldierInfos.at(static_cast<std::size_t>(_soldierTypeIndex));
  return Localizer::Localize(kSoldierMissionKey, targetCount, Localizer::Localize(soldier.NameKey));
}

void MissionData::Describe(Fields& f) {
  f("MissionType", MissionType);
  f("TargetCount", TargetCount);
  f("RewardedGemAmount", RewardedGemAmount);
  f.Check(TargetCount > 0 && RewardedGemAmount > 0, "a mission needs a target and a reward");
}

void MissionPattern::Describe(Fields& f) {
  f("Missions", Missions);
  f.Check(!Missions.empty(), "a day needs a mission");
}

void MissionListInfo::Describe(Fields& f) { f("Patterns", Patterns); }

const MissionData& MissionListInfo::GetMissionData(int patternIndex, int missionIndex) const {
  // The mission index wraps by the size of the chosen pattern. With 3 patterns, index 7 picks
  // pattern 1; if that holds 4 missions, index 5 picks its mission 1.
  return Wrapped(Wrapped(Patterns, patternIndex).Missions, missionIndex);
}

int MissionListInfo::GetDailyMissionCount(int patternIndex) const {
  return static_cast<int>(Wrapped(Patterns, patternIndex).Missions.size());
}

}  // namespace vesk
