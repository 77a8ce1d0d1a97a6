/*
 * Counts the losses of a day and, at set counts, opens a popup with advice that fits the mode, the
 * timeline and the tabs already open. `TryOpen` is the way in: it notes where the loss happened,
 * counts it and opens the popup if a tip is due. `Enabled` then picks the tips, and their buttons
 * lead to the matching tab and close the popup.
 */
#include "game/Scripts/PopUps/Battle/PopUpTips.h"

#include <algorithm>

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/UIs/Shell/CardSubTabs.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"

namespace vesk {
namespace {

constexpr char kLoseCountKey[] = "TIPS_LOSE_COUNT";
constexpr char kCountDayKey[] = "TIPS_COUNT_TIME";
constexpr int kTipsOff = -1;
constexpr int kEarliestLoss = 9;
/// The seconds of a day: no battle is lost in less than one. The count stops here, and one past it is damage.
constexpr int kMostLossesADay = 86'400;

/// Gives today's losses, this one included.
int CountLoss() {
  const DateTime today = DTTM::Now().Date();
  // Without a stored day the default is today, and the count then starts from its own default of
  // 0.
  const bool isSameDay = CloudData::Instance().Load(kCountDayKey, today).Date() == today;
  const int lost = isSameDay ? Preferences::GetInt(kLoseCountKey, 0, 0, kMostLossesADay) : 0;
  const int count = std::min(lost + 1, kMostLossesADay);
  CloudData::Instance().Save(kCountDayKey, today);
  Preferences::SetInt(kLoseCountKey, count);
  return count;
}

bool IsOpen(int footerTab) {
  return !References::Instance()->FooterTabs().TabCells().at(static_cast<std::size_t>(footerTab))->IsLocked();
}

/// The skill tips lead to the skills' sub-tab, which opens later than the Card tab.
bool AreSkillsOpen() {
  // The screen may not be found, and the skills then count as closed.
  const CardSubTabs* screen = CardSubTabs::Find();
  return IsOpen(FooterTab::kCard) && screen && screen->IsTabOpen(CardSubTabs::kSkillsTab);
}

}  // namespace

void PopUpTips::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("tipsMisson", _tipsMisson);
  f("tipsDungeon", _tipsDungeon);
  f("tipsCard", _tipsCard);
  f("tipsSkill", _tipsSkill);
  f("tipsSkillUpgrade", _tipsSkillUpgrade);
  f.Operation("OpenCard", [this] { OpenCard(); });
  f.Operation("OpenSkill", [this] { OpenSkill(); });
  f.Operation("OpenDungeon", [this] { OpenDungeon(); });
}

void PopUpTips::TryOpen(bool isDungeon) {
  const GameConstant& tuning = GameConstant::Get();
  // Either value at -1 turns the tips off, and losses are then not counted at all.
  if (tuning.ShowTipsLossCountFirst == kTipsOff || tuning.ShowTipsLossCount == kTipsOff) return;
  // Set before the popup opens, because `Enabled` chooses the tips by it.
  PopUpManager::Instance()->Get<PopUpTips>(PopUpKey::Tips)->SetIsDungeon(isDungeon);
  if (ShouldShowTip(CountLoss())) PopUpManager::Instance()->Open(PopUpKey::Tips);
}

// With a first count of 5 and an interval of 3, the first tip is raised to loss 9, and the next
// come at 12 and 15.
bool PopUpTips::ShouldShowTip(int currentCount) {
  const GameConstant& tuning = GameConstant::Get();
  const int sinceFirst = currentCount - std::max(tuning.ShowTipsLossCountFirst, kEarliestLoss);
  if (sinceFirst <= 0) return sinceFirst == 0;
  // An interval of 0 leaves only the first tip, and the test also prevents a remainder by zero.
  return tuning.ShowTipsLossCount != 0 && sinceFirst % tuning.ShowTipsLossCount == 0;
}

// Outside Classic the advice is about skills, as it is in a dungeon unless the timeline is 1. A
// Classic loss outside the dungeon points to the dungeon, except on timeline 0. The mission tip
// takes the two cases left, and a tip whose tab is locked stays hidden.
void PopUpTips::Enabled() {
  const int timeline = GetModel<ModelLevelOfStage>().Data.Timeline;
  const bool aboutSkills = PlayModeManager::GetPlayMode() != ModeWQ::Classic || (_isDungeon && timeline != 1);
  const bool aboutDungeon = !aboutSkills && !_isDungeon && timeline != 0;

  _tipsMisson->SetActive(!aboutSkills && !aboutDungeon);
  _tipsDungeon->SetActive(aboutDungeon && IsOpen(FooterTab::kDungeon));
  // Not a case of its own: it accompanies the mission or the dungeon tip.
  _tipsCard->SetActive(!aboutSkills && IsOpen(FooterTab::kCard));
  _tipsSkill->SetActive(aboutSkills && AreSkillsOpen());
  _tipsSkillUpgrade->SetActive(aboutSkills && AreSkillsOpen());
}

void PopUpTips::OpenCard() { OpenCardScreen(CardSubTabs::kCardsTab); }

void PopUpTips::OpenSkill() { OpenCardScreen(CardSubTabs::kSkillsTab); }

void PopUpTips::OpenCardScreen(int subTab) {
  References::Instance()->FooterTabs().OnValueChanged(FooterTab::kCard);
  CardSubTabs::Find()->ChangeTab(subTab);
  Close();
}

void PopUpTips::OpenDungeon() {
  References::Instance()->FooterTabs().OnValueChanged(FooterTab::kDungeon);
  Close();
}

}  // namespace vesk
