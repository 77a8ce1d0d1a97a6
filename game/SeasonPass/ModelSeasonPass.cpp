/*
 * Turns spawns into keys, keys into levels and levels into claims, and holds the clock rules that
 * say whether a season runs, is over or may be replaced. The record keeps two sets of counters:
 * the real ones, moved by `AddCompleteNum`, and the PreView ones, which trail behind until the
 * list has shown the gain and calls `UpdatePreViewKeyCount`. `Start` resets both sets with the
 * claims. The model adds access to the reward table, and sends the pass's events on the signal
 * that the battle's events use too, so listeners pick theirs by name.
 */
#include "game/SeasonPass/ModelSeasonPass.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Culture.h"
#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Events/GameEvents.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DTTM.h"
#include "game/EndlessOffer/ModelEndlessOffer.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/SeasonPass/SeasonPassDataList.h"

namespace vesk {
namespace {

// One number carries both tracks, so they stay apart only while the table has at most 100 levels:
// a free level 100 would raise the same number as the premium level 0.
constexpr int kPremiumCellCode = 100;
/// The most spawns a key, and keys a level, that remote configuration may ask.
constexpr int kMostCount = static_cast<int>(GameConstant::kSeasonPassCount.most);

const GameConstant& Tuning() { return GameConstant::Get(); }

const SeasonPassRewardData& Row(int index) { return ModelSeasonPass::GetRewardData(index); }

}  // namespace

// The checks come after the fields because several of them compare two or three fields with each
// other.
void SeasonPassData::Describe(Fields& f) {
  f("IsPurchase", IsPurchase);
  f("ReciveData", ReciveData);
  f("StartTime", StartTime);
  f("EndTime", EndTime);
  f("NonOpen", NonOpen);
  f("IsEnd", IsEnd);
  f("PassNameKey", PassNameKey);
  f("ProgressCount", ProgressCount);
  f("KeyCount", KeyCount);
  f("RewardCount", RewardCount);
  f("KeyCountAll", KeyCountAll);
  f("PreViewKeyCount", PreViewKeyCount);
  f("PreViewRewardCount", PreViewRewardCount);
  f("IsPurchaseForNext", IsPurchaseForNext);
  // The length is measured against the present tuning: a saved season of 14 days fails once the
  // tuning says 7.
  f.Check(IsNonStart() ? EndTime == DateTime::MinValue()
                       : StartTime <= EndTime && EndTime - StartTime <= TimeSpan::FromDays(Tuning().SeasonPassTimeDay),
          "a season lasts as long as the tuning says");
  f.Check(RewardCount >= 0 && RewardCount < ModelSeasonPass::GetDataCount(), "the pass has no such level");
  f.Check(PreViewRewardCount >= 0 && PreViewRewardCount <= RewardCount,
          "the list cannot have shown a level not reached");
  // Strictly below the limit, since a full count becomes a key and goes back to 0. `KeyCount`
  // below may equal it, because the last level keeps its keys. Both use the widest configurable
  // count, not the present one, so a lower remote value does not condemn a save.
  f.Check(ProgressCount >= 0 && ProgressCount < kMostCount, "no key takes so many spawns");
  f.Check(KeyCount >= 0 && KeyCount <= kMostCount && PreViewKeyCount >= 0 && PreViewKeyCount <= kMostCount,
          "no level takes so many keys");
  // At level 2 at most three levels' worth of keys can have been earned. The product is taken in
  // 64 bits so that it cannot overflow.
  f.Check(KeyCountAll >= 0 && KeyCountAll <= std::int64_t{RewardCount + 1} * kMostCount,
          "so many keys would have made more levels");
  f.Check(HasOnlyClaimsOfReachedLevels(), "a claim is of a level reached, once");
  f.Check(Localizer::CanLocalize(PassNameKey), "the pass has no such name");
}

bool SeasonPassData::HasOnlyClaimsOfReachedLevels() const {
  for (auto claim = ReciveData.begin(); claim != ReciveData.end(); ++claim) {
    // The search stops at the claim itself, so a hit before it is a duplicate. The length test
    // must come before `substr(2)`, which throws on a shorter text.
    if (std::find(ReciveData.begin(), claim, *claim) != claim || claim->size() < 2) return false;
    const std::optional<int> level = ParseInt(std::string_view(*claim).substr(2));
    if (!level || *level < 0 || *level > RewardCount) return false;
    // Building the key again refuses other spellings: "f_03" and "x_3" both differ from "f_3".
    if (*claim != GetKey(true, *level) && *claim != GetKey(false, *level)) return false;
  }
  return true;
}

// `Timeline` counts from 0 here: with `SeasonPassShowLv` at 5, a `Timeline` of 4 unlocks the pass.
bool SeasonPassData::IsUnlock() { return GetModel<ModelLevelOfStage>().Data.Timeline + 1 >= Tuning().SeasonPassShowLv; }

bool SeasonPassData::IsEnable() const { return Tuning().EnableSeasonPass && IsUnlock() && EndTime > DTTM::Now(); }

// Without the first test a season that never started, whose end is the minimum date, would count
// as over and be announced as ended.
bool SeasonPassData::IsEndTime() const { return !IsNonStart() && EndTime < DTTM::Now(); }

bool SeasonPassData::IsBattleEndStartState() const {
  return !IsNonStart() && EndTime + TimeSpan::FromDays(1) <= DTTM::Now();
}

// Also true before the first season has started, unlike `IsEnable`, which needs an end in the
// future.
bool SeasonPassData::IsButtonView() const { return Tuning().EnableSeasonPass && IsUnlock() && !IsEndTime(); }

// The clock is read once, so the end lies exactly the tuned number of days after the start.
// `NonOpen` makes the next `OpenPop` show the season's start again.
void SeasonPassData::Start() {
  const DateTime now = DTTM::Now();
  StartTime = now;
  EndTime = now.AddDays(Tuning().SeasonPassTimeDay);
  IsEnd = false;
  ReciveData.clear();
  // The kept pass is used up here: it makes this season premium, and the start after it finds the
  // flag false.
  IsPurchase = std::exchange(IsPurchaseForNext, false);
  RewardCount = 0;
  KeyCountAll = 0;
  PreViewKeyCount = 0;
  PreViewRewardCount = 0;
  NonOpen = true;
  ProgressCount = 0;
  KeyCount = 0;
}

void SeasonPassData::StartSeasonPass() {
  // The reset comes before the event, so that listeners such as the button read the new season.
  Start();
  ModelSeasonPass::SendEvent(ModelSeasonPass::SEASON_PASS_START);
}

void SeasonPassData::CheckIrregular() {
  if (StartTime > DTTM::Now()) Start();
}

// It changes no state, so a call at any time from the end on sends the event again.
void SeasonPassData::CheckFinish() const {
  if (EndTime <= DTTM::Now()) ModelSeasonPass::SendEvent(ModelSeasonPass::SEASON_PASS_FINISH);
}

void SeasonPassData::Purchase() {
  IsPurchase = true;
  // A season that never started has the minimum date as its end and takes this branch too.
  // `IsPurchase` is set either way, so the premium cells of a season just over open as well.
  if (EndTime <= DTTM::Now()) IsPurchaseForNext = true;
}

// With 10 spawns a key and 3 keys a level, the 10th spawn makes a key and the 30th a level. A call
// makes at most one key and drops the surplus: 8 spawns plus 5 give one key and a count of 0.
void SeasonPassData::AddCompleteNum(int num) {
  const int keysALevel = Tuning().SeasonPassRewardNeedCount;
  if (!IsEnable() || KeyCount >= keysALevel) return;
  ProgressCount += num;
  if (ProgressCount < Tuning().SeasonPassKeyNeedCount) return;
  ++KeyCountAll;
  ProgressCount = 0;
  ++KeyCount;
  if (KeyCount < keysALevel) return;
  // At the last level the keys stay full, and nothing more counts this season.
  if (RewardCount + 1 < ModelSeasonPass::GetDataCount()) {
    // With 30 rows the level climbs to 29 and stops, which keeps it a valid row index.
    KeyCount = 0;
    ++RewardCount;
  }
}

// These texts are what the save holds, and `HasOnlyClaimsOfReachedLevels` compares against them,
// so a new format would make older claims fail.
std::string SeasonPassData::GetKey(bool isFree, int index) { return (isFree ? "f_" : "p_") + std::to_string(index); }

bool SeasonPassData::IsRecive(bool isFree, int index) const {
  return std::ranges::find(ReciveData, GetKey(isFree, index)) != ReciveData.end();
}

void SeasonPassData::Recive(bool isFree, int index) {
  if (!IsRecive(isFree, index)) ReciveData.push_back(GetKey(isFree, index));
}

void SeasonPassData::ReciveFree(int index) {
  // Raised before the claim is recorded: a listener that asks `IsRecive` still gets false.
  OnRecive.Raise(index);
  Recive(true, index);
}

void SeasonPassData::RecivePass(int index) {
  OnRecive.Raise(index + kPremiumCellCode);
  Recive(false, index);
}

// A cell with nothing in it is shown as taken and never claimed, so it is not counted either: the badge could never
// clear.
int SeasonPassData::GetReciveCount() const {
  int count = 0;
  // The clamp keeps `Row` inside the table, and an empty table gives -1, so the loop does not run.
  // At level 2 with nothing claimed and all cells filled the count is 3, or 6 with the premium
  // pass.
  const int reached = std::min(RewardCount, ModelSeasonPass::GetDataCount() - 1);
  for (int i = 0; i <= reached; ++i) {
    if (!Row(i).FreeItemDataList.empty() && !IsRecive(true, i)) ++count;
    if (IsPurchase && !Row(i).PassItemDataList.empty() && !IsRecive(false, i)) ++count;
  }
  return count;
}

std::string SeasonPassData::GetTimer() const {
  const TimeSpan left = EndTime - DTTM::Now();
  if (left.TotalSeconds() < 0) return Localizer::Localize("season_pass_time_end");
  // From a full day up, minutes are left out: one day exactly reads "01d 00h", and a second later
  // "23h 59m 59s".
  if (left.Days() > 0) return Format("{0:00}d {1:00}h", left.Days(), left.Hours());
  return Format("{0:00}h {1:00}m {2:00}s", left.Hours(), left.Minutes(), left.Seconds());
}

void SeasonPassData::OpenPop() {
  if (!NonOpen) {
    PopUpManager::Instance()->Open(PopUpKey::SeasonPass);
    OnOpen.Raise();
    return;
  }
  NonOpen = false;
  PopUpManager::Instance()->Open(PopUpKey::SeasonPassStart, [this] { OnOpen.Raise(); });
  // `PopUpSeasonPassStart` subscribes as it wakes, so raising this before the pop-up is opened
  // could leave it without its title.
  OnFirstOpen().Raise(Localizer::Localize(PassNameKey));
}

Signal<const std::string&>& SeasonPassData::OnFirstOpen() {
  struct FirstOpen {
    Signal<const std::string&> onFirstOpen;
  };
  return PerRun<FirstOpen>().onFirstOpen;
}

void SeasonPassData::UpdatePreViewKeyCount() {
  // Listeners run while the PreView counts are still the old ones, so they can tell what was
  // gained. After the copies `IsViewChange` is false.
  OnGetKey.Raise();
  PreViewKeyCount = KeyCount;
  PreViewRewardCount = RewardCount;
}

const std::vector<SeasonPassRewardData>& ModelSeasonPass::GetRewardDataList() {
  return GetData<SeasonPassDataList>().Data;
}

const SeasonPassRewardData& ModelSeasonPass::GetRewardData(int index) {
  // A negative index turns into a huge one in the cast, so `at` throws for it as it does past the
  // end.
  return GetRewardDataList().at(static_cast<std::size_t>(index));
}

int ModelSeasonPass::GetDataCount() { return static_cast<int>(GetRewardDataList().size()); }

const ItemDataList& ModelSeasonPass::GetItemDataList() { return GetModel<ModelEndlessOffer>().GetItemDataList(); }

void ModelSeasonPass::SendEvent(const std::string& eventName, EventParams parameters) {
  GameEvents::OnEvent().Raise({.Name = eventName, .SpecificGameParams = std::move(parameters)});
}

}  // namespace vesk
