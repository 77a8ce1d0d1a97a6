/*
 * Runs the rank-up tab: it shows the current and next rank, takes payment or an earned event rank,
 * and moves the player to the next story after the last rank. UpdateUpgradable rebuilds the view
 * from the mode's deck and progress data, so it must run after either changes. A rank-up changes
 * the data, plays the ladder and rebuilds at once. A story move changes, pays and saves everything
 * first, then runs a chain of fade, story animation and ladder, and rebuilds only at its end.
 */
#include "game/Scripts/Views/RankUp/DeckEvolutionManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Effects/FadeInOut.h"
#include "framework/Effects/IconEffect.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "framework/Util/AnimationController.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Battle/BattleModeConfig.h"
#include "game/Scripts/MasterDatas/Stages/OverrideInfos.h"
#include "game/Scripts/Packs/StoryupTimeView.h"
#include "game/Scripts/Progression/CurrentRank.h"
#include "game/Scripts/Progression/SkillTutorial.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/Views/RankUp/EvolutionSequence.h"
#include "game/Scripts/Views/RankUp/PeriodView.h"
#include "game/Scripts/Views/RankUp/SpendBtn.h"
#include "game/Scripts/Views/RankUp/StoryPackPresenter.h"
#include "game/Scripts/Views/RankUp/UnlockEvolution.h"

namespace vesk {
namespace {

// Ranks count from 0, so the last one is one less than their number.
constexpr int kLastRank = StoryListInfo::kRanksPerStory - 1;
constexpr float kFastFade = 5;

PlayerDeckData& Deck() { return PlayModeManager::GetPlayerDeckData(); }
LevelOfStageData& Progress() { return PlayModeManager::GetLevelOfStageData(); }
const DeckListInfo& Ranks() { return *PlayModeManager::GetStoryInfo().DeckList; }
int StoryNumber() { return Progress().Timeline + 1; }
bool IsEvent() { return PlayModeManager::GetPlayMode() == ModeWQ::Event; }
bool IsClassic() { return PlayModeManager::GetPlayMode() == ModeWQ::Classic; }

bool TrySpend(double amount) {
  // Spends the current mode's currency and returns false when the wallet refuses. Callers that
  // only empty the wallet ignore the result.
  return GetModel<ModelWalletDouble>().TryUse(PlayModeManager::GetCurrencyKindDouble(), amount);
}

/// When a paid rank-up's ladder closes.
void CheckSkillTutorial() {
  // Nothing starts until the player has fought the configured number of battles.
  if (ModelUserProperty::GetBattleCount() >= GameConstant::Get().CardOpenBattleCount) TryStartSkillTutorial();
}

void OfferStoryPack() {
  // Handed to the ladder as its close callback, so the offer comes up after the pop-up and not
  // over it.
  if (StoryPackPresenter::IsActive()) PopUpManager::Instance()->Open(PopUpKey::ChapterPackPurchase);
}

void StartStoryupOffer() {
  const GameConstant& tuning = GameConstant::Get();
  // GoToNextStory calls this after the move, so the number compared is read from the progress as
  // the move left it.
  if (StoryNumber() < tuning.StoryupPurchaseNeedStory) return;
  StoryupTimeView::SetEndTime(DTTM::Now().AddHours(tuning.StoryupPurchaseHour));
  StoryupTimeView::SetFourceView(true);
}

}  // namespace

void DeckEvolutionManager::Describe(Fields& f) {
  f("current", _current);
  f("next", _next);
  f("arrow", _arrow);
  f("spendBtn", _spendBtn);
  f("eventRankUpBtn", _eventRankUpBtn);
  f("eventRankUpAlertText", _eventRankUpAlertText);
  f("eventRankComplete", _eventRankComplete);
  f("unlockDescription", _unlockDescription);
  f("gainText", _gainText);
  f("evolutionSequence", _evolutionSequence);
  f("rankUpObj", _rankUpObj);
  f("nextStoryObj", _nextStoryObj);
  f("nextStoryText", _nextStoryText);
  f("nextStoryBtn", _nextStoryBtn);
  f("nextStoryAlert", _nextStoryAlert);
  f("storyNumberText", _storyNumberText);
  f("rewardGroup", _rewardGroup);
  f("rewardPotion", _rewardPotion);
  f("rewardRunePotion", _rewardRunePotion);
  f("potionEffect", _potionEffect);
  f("runePotionEffect", _runePotionEffect);
  f("storyAnim", _storyAnim);
  f("storyAnimController", _storyAnimController);
}

const DeckInfo& DeckEvolutionManager::GetNextDeckInfo() {
  const int group = OverrideInfos::PlayersOverrideID();
  const int rank = Deck().SoldierGrade + 1;
  const OverrideSoldierInfo* entry =
      GetData<OverrideInfos>().GetOverrideSoldierInfo(PlayModeManager::GetPlayMode(), Progress().Timeline, rank, group);
  // An override for this mode, story, rank and player group wins over the story's own list. The
  // fallback needs the next rank to exist, which UpdateUpgradable checks with HasDeck before
  // ViewRankUp asks for it.
  return entry ? *entry->DeckInfo : Ranks().GetDeckInfo(rank);
}

BattleModeConfig DeckEvolutionManager::GetNowBattleModeConfig() {
  if (IsClassic()) return BattleModeConfig(ModeBattle::Classic);
  return BattleModeConfig(IsEvent() ? ModeBattle::Event : ModeBattle::Race);
}

bool DeckEvolutionManager::HasRewardedPotion() {
  const int needStory = GameConstant::Get().NeedStoryToUnlockSkillTab;
  // If the needed story is 3, story 3 pays only from its last rank, that is for the move to story
  // 4; from story 4 on every rank-up pays as well.
  return IsClassic() && (StoryNumber() > needStory || (StoryNumber() == needStory && Deck().SoldierGrade >= kLastRank));
}

bool DeckEvolutionManager::HasRewardedRunePotion() {
  const int needStory = GameConstant::Get().NeedStoryToUnlockRuneTab;
  // Paid only for a story move, and judged by the story being entered: if the needed story is 5,
  // leaving story 4 already pays.
  return IsClassic() && Deck().SoldierGrade >= kLastRank && StoryNumber() + 1 >= needStory;
}

void DeckEvolutionManager::Woke() {
  _nextStoryBtn->OnClick.Add(this, &DeckEvolutionManager::GoToNextStory);
  _eventRankUpBtn->OnClick.Add(this, &DeckEvolutionManager::TakeEventRankUp);
}

void DeckEvolutionManager::Enabled() {
  Localizer::Localize(*References::Instance()->HeaderText, "rank_up");
  // The screen may open on this tab by itself, and a selected tab takes no tap that would put the pointer away.
  UnlockEvolution::EndTutorial();
  UpdateUpgradable();
}

void DeckEvolutionManager::UpdateUpgradable() {
  Localizer::Localize(*_storyNumberText, "story_num", StoryNumber());
  _storyNumberText->GetNode().SetActive(!IsEvent());
  _current->SetUP(CurrentRank());
  // Having a next rank decides between the two views. Each view sets the shared nodes both on and
  // off, because the other one may have been shown before.
  if (Ranks().HasDeck(Deck().SoldierGrade + 1)) {
    ViewRankUp();
  } else {
    ViewLastRank();
  }
  UpdateRewardView();
}

void DeckEvolutionManager::ViewRankUp() {
  const DeckInfo& next = GetNextDeckInfo();
  _next->SetUP(next);
  _next->GetNode().SetActive(true);
  _arrow->SetActive(true);
  _rankUpObj->SetActive(true);
  _nextStoryObj->SetActive(false);
  _eventRankComplete->SetActive(false);

  Localizer::Localize(*_gainText, "rank_up_gain");
  _unlockDescription->SetActive(!IsEvent());
  _spendBtn->GetNode().SetActive(!IsEvent());
  _eventRankUpBtn->GetNode().SetActive(IsEvent());
  // An event rank is earned by battles and has no price, so the spend button is left without a
  // setup.
  if (IsEvent()) return ViewUpdateEventAlert();

  const double price = next.UpgradeParameterInfo->EvolutionCost;
  // Price and potion flag are fixed when the view is built, so a tap charges and pays what was
  // shown. The affordability is also from that moment, which is why BuyRankUp still has to check
  // that the spending succeeds.
  _spendBtn->SetUP(price, PlayModeManager::GetCash() >= price,
                   [this, price, paysPotion = HasRewardedPotion()] { BuyRankUp(price, paysPotion); });
}

void DeckEvolutionManager::ViewUpdateEventAlert() {
  const int need = Deck().SoldierGrade + 1;
  // The rank's index is also the number of battles needed: from rank 2 the player needs a battle
  // count of 3 to take rank 3.
  const bool isEarned = Progress().Battle >= need;
  _eventRankUpBtn->SetInteractable(isEarned);
  _eventRankUpAlertText->GetNode().SetActive(!isEarned);
  Localizer::Localize(*_eventRankUpAlertText, "win_battle", need);
}

void DeckEvolutionManager::ViewLastRank() {
  const int nextStory = Progress().Timeline + 1;
  // Stories are indexed from 0 but numbered from 1 on screen. In the first story Timeline is 0,
  // nextStory is 1 and the button's text says 2.
  const bool hasNext = PlayModeManager::HasStory(nextStory);
  _spendBtn->GetNode().SetActive(false);
  _eventRankUpBtn->GetNode().SetActive(false);
  _eventRankComplete->SetActive(IsEvent() && !hasNext);
  _rankUpObj->SetActive(!hasNext);
  _nextStoryObj->SetActive(hasNext);
  _next->GetNode().SetActive(hasNext);
  _arrow->SetActive(hasNext);
  _unlockDescription->SetActive(hasNext);
  // After the last story there is no deck list to read, so the preview of the next one must not be
  // built.
  if (!hasNext) return;

  _next->SetUP(PlayModeManager::GetStoryInfo(nextStory).DeckList->GetDeckInfo(0));
  Localizer::Localize(*_gainText, "next_story_gain");
  Localizer::Localize(*_nextStoryText, "go_to_story", nextStory + 1);
  // Switched on again here because NextStorySequence hides the button.
  _nextStoryBtn->GetNode().SetActive(true);
  // The last rank alone does not open the way: the story must be completed too, and until then the
  // alert stands beside a disabled button.
  _nextStoryBtn->SetInteractable(Progress().IsTimelineCompleted);
  _nextStoryAlert->SetActive(!Progress().IsTimelineCompleted);
}

void DeckEvolutionManager::UpdateRewardView() {
  // Both answers depend on mode, story and rank, so they are asked again on each rebuild.
  _rewardPotion->SetActive(HasRewardedPotion());
  _rewardRunePotion->SetActive(HasRewardedRunePotion());
  _rewardGroup->SetActive(HasRewardedPotion() || HasRewardedRunePotion());
}

void DeckEvolutionManager::BuyRankUp(double price, bool paysPotion) {
  // The payment comes first, so a refused one changes neither rank nor rewards.
  if (!TrySpend(price)) return;
  // With the reset enabled the rest of the money goes too: a price of 100 out of 250 leaves 0, not
  // 150.
  if (GameConstant::Get().EnableResetOnRankUp) TrySpend(PlayModeManager::GetCash());
  UnlockEvolution::EndTutorial();
  if (paysPotion) OnPotionClaim();
  RaiseRank(CheckSkillTutorial);
  // Resetting the battle progress comes before the rebuild, so the tab shows the state after it.
  if (GetNowBattleModeConfig().isBattleReset) Progress().ResetRunk();
  UpdateUpgradable();
}

void DeckEvolutionManager::TakeEventRankUp() {
  // The empty callback means that closing the ladder after an event rank does not try the skill
  // tutorial.
  RaiseRank({});
  UpdateUpgradable();
}

void DeckEvolutionManager::RaiseRank(std::function<void()> onLadderClosed) {
  // The rank is raised first, because the grade passed to Play below must be the new one.
  Deck().RankUp();
  Ev::EventManager::TriggerEvent("RankUp");
  _evolutionSequence->SetUp(Ranks().DeckInfos, StoryNumber());
  _evolutionSequence->Play(Deck().SoldierGrade, std::move(onLadderClosed));
}

void DeckEvolutionManager::GoToNextStory() {
  const int nextStory = Progress().Timeline + 1;
  // Checked again at the tap, since NextStorySequence relies on the story being there.
  if (!PlayModeManager::HasStory(nextStory)) return;
  NextStorySequence(nextStory);
  StartStoryupOffer();
}

void DeckEvolutionManager::NextStorySequence(int nextStoryIndex) {
  // Taken before the move, because both checks read the story number and rank that the next steps
  // change. Asked afterwards, they would judge the new story's start.
  const Rewards rewards{HasRewardedPotion(), HasRewardedRunePotion()};
  // Hidden at once, so that a second tap during the animation cannot start another move.
  _nextStoryBtn->GetNode().SetActive(false);
  Progress().NextTimeline();
  Deck().Reset();
  // Money is not carried into the next story.
  TrySpend(PlayModeManager::GetCash());
  // Paid with the move and only shown after the animation, so that a player who quits meanwhile loses nothing.
  Pay(rewards);
  // Saved after the move, the emptied wallet and the rewards, so that they are stored together.
  Models::Instance()->Save();

  _evolutionSequence->SetUp(PlayModeManager::GetStoryInfo(nextStoryIndex).DeckList->DeckInfos, StoryNumber());
  _storyAnimController->onCallBack.Add(this, [this, rewards] { EndStoryClear(rewards); });
  References::Instance()->FadeInOutPanel->Run([this] { BeginStoryClear(); });
}

void DeckEvolutionManager::BeginStoryClear() {
  _storyAnim->SetActive(true);
  // Rank 0 opens the ladder with nothing lit. The reveal of the first rank waits for
  // EndStoryClear.
  _evolutionSequence->ShowPopUp(0, OfferStoryPack);
}

void DeckEvolutionManager::EndStoryClear(Rewards rewards) {
  const auto hideAnimation = [this] { _storyAnim->SetActive(false); };
  const auto revealFirstRank = [this, rewards] {
    // PlayAfterShow and not Play, because BeginStoryClear has already opened the pop-up.
    _evolutionSequence->PlayAfterShow(0);
    // Only the effect: NextStorySequence has already paid, and Claim would pay a second time.
    Fly(rewards);
    UpdateUpgradable();
  };
  References::Instance()->FadeInOutPanel->Run(hideAnimation, revealFirstRank, kFastFade);
}

void DeckEvolutionManager::Claim(Rewards rewards) {
  // For rewards that are due now: the wallet is credited before the effect starts, so the effect
  // is only for show.
  Pay(rewards);
  Fly(rewards);
}

void DeckEvolutionManager::Pay(Rewards rewards) {
  const GameConstant& tuning = GameConstant::Get();
  auto& wallet = GetModel<ModelWalletDouble>();
  if (rewards.potion) wallet.Add(CurrencyKindDouble::Potion, tuning.RewardedPotionOnRankUp);
  if (rewards.runePotion) wallet.Add(CurrencyKindDouble::RunePotion, tuning.RewardedRunePotionOnRankUp);
}

void DeckEvolutionManager::Fly(Rewards rewards) {
  const GameConstant& tuning = GameConstant::Get();
  const auto chime = [](int) { SoundManager::Instance()->Play("coin"); };
  // Reads the same amounts as Pay, so the number flown matches the number credited.
  if (rewards.potion) _potionEffect->RunEffect(tuning.RewardedPotionOnRankUp, chime);
  if (rewards.runePotion) _runePotionEffect->RunEffect(tuning.RewardedRunePotionOnRankUp, chime);
}

}  // namespace vesk
