// The race against simulated rivals, as `PlayModeManager` keeps it. Nobody else plays: each rival's progress is a
// function of the race's window and the clock.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Events/Channels.h"
#include "framework/Localize/Localizer.h"
#include "framework/Util/DTTM.h"
#include "framework/Util/ShuffleExtensions.h"
#include "game/Scripts/MasterDatas/Decks/DeckInfo.h"
#include "game/Scripts/MasterDatas/Modes/RaceTables.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"
#include "game/Scripts/Models/Player/ModelPlayerProfile.h"
#include "game/Scripts/Models/Progress/ModelRaceProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {
namespace {

// Gives the live model data by reference, so a write through it changes the race itself.
RaceProgressData& Race() { return GetModel<ModelRaceProgress>().Data; }

// These weights pack story, rank and energy level into one number and unpack it again. The story's
// weight must stay a multiple of the rank's, because the level is read straight from the total as
// `v % kLevelsPerRank`.
constexpr int kLevelsPerRank = 50;
constexpr int kLevelsPerStory = 300;
constexpr int kNameNumbers = 1000000;

std::string GeneratedName() { return Format("player_{0}", GameRandom().Range(0, kNameNumbers)); }

int MemberCount(const std::vector<RaceMemberList>& groups) {
  int count = 0;
  for (const RaceMemberList& group : groups) count += static_cast<int>(group.Members.size());
  return count;
}

/// How much of the race a rival has run at `now`, in whole steps of its own span, from 0 to 1.
float StepFraction(const RaceMemberInfo& member, DateTime start, DateTime end, DateTime now) {
  // In a race of 48 hours with a span of 6, a rival at hour 20 has f = 0.4167 and step = 0.125.
  // The remainder 0.0417 is dropped, which leaves 0.375, the standing of hour 18.
  const auto length = static_cast<float>((end - start).TotalHours());
  const auto elapsed = static_cast<float>((now - start).TotalHours());
  // An empty window or a missing span counts as no progress, and neither divisor below can then be
  // zero.
  if (length <= 0 || member.UpdatingSpanHour <= 0) return 0;
  // Before the start a rival stands at 0, and after the end it moves no further.
  const float f = std::clamp(elapsed / length, 0.0F, 1.0F);
  const float step = static_cast<float>(member.UpdatingSpanHour) / length;
  return f - std::fmod(f, step);
}

/// The rival's progress as one number: 300 a story, 50 a rank, 1 an energy level.
int Progress(const RaceMemberInfo& member, float fraction) {
  // An end at story 2, rank 3 and level 20 makes 600 + 150 + 20 = 770, so half of the race gives
  // 385.
  const int target =
      member.EndStory * kLevelsPerStory + member.EndRank * kLevelsPerRank + member.EndEnergyUpgradedLevel;
  return ToInt(fraction * static_cast<float>(target));
}

// The player and the rivals both get their speed here, so the ranking compares like with like.
// Story and rank count from 0.
float EnergySpeedOf(int story, int rank, int energyLevel) {
  const DeckInfo& deck = GetData<StoryListInfo>().GetStoryInfo(story).DeckList->GetDeckInfo(rank);
  return deck.UpgradeParameterInfo->CalcEnergyChargeSpeed(energyLevel);
}

// A later field counts only when the earlier ones are equal: story 1 at rank 0 beats story 0 at
// rank 5, whatever the speeds. Two equal members give false both ways, as the sort requires.
bool IsAhead(const RaceMemberProgress& a, const RaceMemberProgress& b) {
  if (a.Story != b.Story) return a.Story > b.Story;
  if (a.Rank != b.Rank) return a.Rank > b.Rank;
  return a.EnergyProductionSpeed > b.EnergyProductionSpeed;
}

// Places count from 1: 2 and 3 share a medal, 4 to 10 share the next, and from 11 on the text is
// empty. A place of 0 would pass the second test, so `EndRace` calls this only for an index of 0
// or more.
std::string MedalOfPlace(int place) {
  if (place == 1) return "race_1";
  if (place <= 3) return "race_2";
  if (place <= 10) return "race_3";
  return {};
}

/// Blank also when its only letters are the wide or unbreakable spaces that a keyboard or a paste may give.
bool IsBlank(std::string_view text) {
  // Each of these takes several bytes in UTF-8, so they are matched and removed as whole prefixes,
  // not byte by byte.
  static constexpr std::string_view kWideSpaces[] = {"\u00A0", "\u2007", "\u202F", "\u3000", "\u200B", "\uFEFF"};
  while (!text.empty()) {
    if (std::string_view(" \t\n\r\v\f").find(text.front()) != std::string_view::npos) {
      text.remove_prefix(1);
      continue;
    }
    const auto wide =
        std::ranges::find_if(kWideSpaces, [text](std::string_view space) { return text.starts_with(space); });
    // The first character that is no space settles it. A text that runs out first, the empty one
    // included, is blank.
    if (wide == std::end(kWideSpaces)) return false;
    text.remove_prefix(wide->size());
  }
  return true;
}

}  // namespace

bool PlayModeManager::IsJoinedRace() { return Race().IsJoined; }

// True whenever the mode is Race but no race is joined, as after `EndRace` has left it and before
// the mode changes.
bool PlayModeManager::IsInEndedRace() { return GetPlayMode() == ModeWQ::Race && !IsJoinedRace(); }

// Does nothing during a joined race, so its names stay. `Join` must come before
// `UpdateOnlineStates`, which reads the names and the window from the race data.
void PlayModeManager::JoinRace() {
  if (Race().IsJoined) return;
  const std::vector<RaceMemberList>& groups = GetData<RaceMemberGroupInfo>().Group;
  // A copy, because the shuffle and the insertions below must not change the shared table.
  std::vector<std::string> names = GetData<PlayerNameListInfo>().Names;
  ShuffleExtensions::Shuffle(names);
  // Each group hides one made-up name among the table's, where a real player's would be.
  int before = 0;
  for (int g = 0; g < std::ssize(groups); ++g) {
    const int count = static_cast<int>(groups[g].Members.size());
    const int place = count <= 1 ? before : GameRandom().Range(before, before + count - 1);
    // When the table has too few names, the made-up one goes at the end instead of past it.
    const int at = std::min(g + place, static_cast<int>(names.size()));
    names.insert(names.begin() + at, GeneratedName());
    before += count;
  }
  // This only ever shortens the list. A table that is too small leaves fewer names than rivals,
  // and `UpdateOnlineStates` then repeats them.
  names.resize(std::min(names.size(), static_cast<std::size_t>(MemberCount(groups))));
  Race().Join(std::move(names), GetOnlineMemberIndexList(groups));

  PlayerProfileData& profile = GetModel<ModelPlayerProfile>().Data;
  // The name must be settled before the rebuild below, which copies it into the player's own
  // entry.
  if (!profile.HasAlreadySetName) profile.SetName(GeneratedName());
  UpdateOnlineStates();
  Models::Instance()->SaveAtEndOfFrame();
}

// Draws one member for each group, in the order of the groups. The index counts within its group,
// not over the whole field.
std::vector<int> PlayModeManager::GetOnlineMemberIndexList(const std::vector<RaceMemberList>& groups) {
  std::vector<int> online;
  online.reserve(groups.size());
  for (const RaceMemberList& group : groups) {
    online.push_back(GameRandom().Range(0, static_cast<int>(group.Members.size())));
  }
  return online;
}

// Unpacks the number that `Progress` packs: 385 is story 1, then 85 / 50 gives rank 1, and 385 %
// 50 gives level 35. The caller passes `now`, so that one rebuild measures all rivals at the same
// moment.
RaceMemberProgress PlayModeManager::GetRaceMemberProgress(const std::string& name, bool isOnline,
                                                          const RaceMemberInfo& member, DateTime start, DateTime end,
                                                          DateTime now) {
  const int v = Progress(member, StepFraction(member, start, end, now));
  RaceMemberProgress progress{.IsMe = false, .Name = name, .IsOnline = isOnline};
  progress.Story = v / kLevelsPerStory;
  progress.Rank = (v % kLevelsPerStory) / kLevelsPerRank;
  progress.EnergyProductionSpeed = EnergySpeedOf(progress.Story, progress.Rank, v % kLevelsPerRank);
  return progress;
}

// The player's entry comes from real progress, not from the clock, and always counts as online.
RaceMemberProgress PlayModeManager::GetRaceSelfProgress() {
  const RaceProgressData& race = Race();
  RaceMemberProgress self{.IsMe = true, .Name = GetPlayerName(), .IsOnline = true};
  self.Story = race.Progress.Timeline;
  self.Rank = race.PlayerUpgradeProgress.SoldierGrade;
  self.EnergyProductionSpeed = EnergySpeedOf(self.Story, self.Rank, race.PlayerUpgradeProgress.LvOfEnergyChargeSpeed);
  return self;
}

// Rebuilds the whole field from the tables, the clock and the player's progress, and draws anew
// who is online. `GetRankingRows` and the `GetSelfRankIndex` without a time show the field as it
// stood at the last call.
void PlayModeManager::UpdateOnlineStates() {
  _raceMemberProgresses.clear();
  const std::vector<RaceMemberList>& groups = GetData<RaceMemberGroupInfo>().Group;
  const std::vector<int> online = GetOnlineMemberIndexList(groups);
  RaceProgressData& race = Race();
  const DateTime now = DTTM::Now();
  const std::vector<std::string>& names = race.MemberNameList;

  // The player goes in first, and the stable sort then keeps them ahead of any rival who is level
  // with them.
  _raceMemberProgresses.push_back(GetRaceSelfProgress());
  int flat = 0;
  for (int g = 0; g < std::ssize(groups); ++g) {
    for (int i = 0; i < std::ssize(groups[g].Members); ++i, ++flat) {
      // `flat` counts on across the groups, because the names form one list. With 25 names, rival
      // 25 takes name 0 again. An empty list gives blank names and avoids a remainder by zero.
      const std::string name = names.empty() ? std::string() : names[static_cast<std::size_t>(flat) % names.size()];
      _raceMemberProgresses.push_back(
          GetRaceMemberProgress(name, online[g] == i, groups[g].Members[i], race.EventStartAt, race.EventEndAt, now));
    }
  }
  // Stable, so that members level with each other keep their order from one rebuild to the next.
  std::ranges::stable_sort(_raceMemberProgresses, IsAhead);
  // The time is cut to the full hour, so 14:37 is recorded as 14:00.
  race.UpdateOnlineStates(online, now.Date() + TimeSpan::FromHours(now.Hour()));
}

// Counts from 0 in the field as last rebuilt, and gives -1 while that field is empty.
int PlayModeManager::GetSelfRankIndex() const {
  const auto me = std::ranges::find_if(_raceMemberProgresses, &RaceMemberProgress::IsMe);
  return me == _raceMemberProgresses.end() ? -1 : static_cast<int>(me - _raceMemberProgresses.begin());
}

// Works out the place at a given time without touching the stored field. It gives -1 when no race
// is joined or the time lies outside the window, whose two ends still count. Only the rivals move
// with `at`; the player's progress is the present one.
int PlayModeManager::GetSelfRankIndex(DateTime at) {
  const RaceProgressData& race = Race();
  if (!race.IsJoined || at < race.EventStartAt || at > race.EventEndAt) return -1;
  const auto mine = std::tuple(race.Progress.Timeline, race.PlayerUpgradeProgress.SoldierGrade,
                               race.PlayerUpgradeProgress.LvOfEnergyChargeSpeed);
  int ahead = 0;
  for (const RaceMemberList& group : GetData<RaceMemberGroupInfo>().Group) {
    for (const RaceMemberInfo& member : group.Members) {
      const int v = Progress(member, StepFraction(member, race.EventStartAt, race.EventEndAt, at));
      // The tuples compare story, then rank, then level. Only a rival strictly ahead counts, so a
      // tie goes to the player here too, and 0 means first place.
      if (std::tuple(v / kLevelsPerStory, (v % kLevelsPerStory) / kLevelsPerRank, v % kLevelsPerRank) > mine) ++ahead;
    }
  }
  return ahead;
}

// The stored field is already sorted, so the index gives both the place and the reward. Place,
// story and rank gain 1 for display.
std::vector<RaceRankingListItemViewData> PlayModeManager::GetRankingRows() const {
  std::vector<RaceRankingListItemViewData> rows;
  rows.reserve(_raceMemberProgresses.size());
  for (int i = 0; i < std::ssize(_raceMemberProgresses); ++i) {
    const RaceMemberProgress& member = _raceMemberProgresses[i];
    rows.push_back({.Rank = i + 1,
                    .Name = member.Name,
                    .IsOnline = member.IsOnline,
                    .IsMe = member.IsMe,
                    .Story = member.Story + 1,
                    .DeckRank = member.Rank + 1,
                    .EnergyProductionSpeed = member.EnergyProductionSpeed,
                    .ShowEnergyProductionSpeed = member.Story == 0 && member.Rank == 0,
                    .Reward = ToInt(GetRaceRankReward(i))});
  }
  return rows;
}

const std::vector<double>& PlayModeManager::GetRaceRewards() { return GetData<RaceRewardListInfo>().Rewards; }

// An index of -1, or one past the end of the table, earns 0, so the table may be shorter than the
// field.
double PlayModeManager::GetRaceRankReward(int rankIndex) {
  const std::vector<double>& rewards = GetRaceRewards();
  return rankIndex >= 0 && rankIndex < std::ssize(rewards) ? rewards[static_cast<std::size_t>(rankIndex)] : 0;
}

// Pays only while the race is joined, so a second call after `Leave` gives nothing more. The event
// time is set either way.
void PlayModeManager::EndRace(int rankIndex) {
  if (Race().IsJoined) {
    // A place that is missing or below zero earns nothing.
    if (rankIndex >= 0) {
      const double reward = GetRaceRankReward(rankIndex);
      if (reward > 0 && _ClaimResultReward) _ClaimResultReward->Raise(reward);
      // Index 2 is place 3 and earns "race_2".
      const std::string medal = MedalOfPlace(rankIndex + 1);
      if (!medal.empty()) GetModel<ModelMedal>().AddMedal(medal);
    }
    // Raised before `Leave`, so listeners still find the race joined.
    OnRaceFinish.Raise(_raceMemberProgresses);
    Race().Leave();
    // The reward, the medal and the leaving reach the disk together, so that a crash can neither lose nor repeat them.
    Models::Instance()->SaveAtEndOfFrame();
  }
  SetEventTime();
}

std::string PlayModeManager::GetPlayerName() { return GetModel<ModelPlayerProfile>().Data.Name; }

// A blank name is refused before anything is written. `refusal` may be null, and it is left
// untouched when the name is accepted.
bool PlayModeManager::SetPlayerName(const std::string& name, std::string* refusal) {
  if (IsBlank(name)) {
    if (refusal) *refusal = Localizer::Localize("name_empty");
    return false;
  }
  PlayerProfileData& profile = GetModel<ModelPlayerProfile>().Data;
  const bool hadName = profile.HasAlreadySetName;
  profile.Name = name;
  profile.HasAlreadySetName = hadName;
  Models::Instance()->SaveAtEndOfFrame();
  return true;
}

}  // namespace vesk
