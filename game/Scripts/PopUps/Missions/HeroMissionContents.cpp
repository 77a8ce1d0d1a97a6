/*
 * Draws one mission's row from its saved record and acts on the row's button. The record alone
 * decides the state: none means not started, a hidden one means done, and otherwise its end time
 * tells under way from finished. The button branches on the same tests, opening the info pop-up,
 * skipping the wait for gems or collecting the result. Skipping and collecting change the record
 * first, then ask for a save, raise the missions' change signal and redraw the row.
 */
#include "game/Scripts/PopUps/Missions/HeroMissionContents.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Localize/Localizer.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/MasterDatas/Missions/HeroMissionDataList.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/PopUps/Missions/HeroMissionViews.h"
#include "game/Scripts/PopUps/Missions/PopUpHeroMission.h"
#include "game/Scripts/PopUps/Shop/PopUpItemLack.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"
#include "game/Scripts/Views/Heroes/HeroView.h"

namespace vesk {
namespace {

HeroMissionProgressDatas& Records() { return GetModel<ModelHeroMission>().Data; }

const char* DifficultyKey(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy: return "hero_mission_easy";
    case Difficulty::Medium: return "hero_mission_medium";
    case Difficulty::Hard: return "hero_mission_hard";
  }
  // Reached by a value outside the three named ones, which an enum can still hold; it reads as
  // easy.
  return "hero_mission_easy";
}

void SetHeight(Node& node, float height) { node.SetSize({node.Size().x, height}); }

}  // namespace

void ShowDifficulty(Label& label, const HeroMissionData& mission, const HeroMissionDifficultyData& difficultyData) {
  label.GetNode().SetActive(true);
  Localizer::Localize(label, DifficultyKey(mission.Difficulty));
  label.SetColor(difficultyData.Color);
}

void HeroMissionContents::Describe(Fields& f) {
  f("image", _image);
  f("normalColor", _normalColor);
  f("successColor", _successColor);
  f("failedColor", _failedColor);
  f("button", _button);
  f("infoButton", _infoButton);
  f("rectTransform", _rectTransform);
  f("nonStartScale", _nonStartScale);
  f("startScale", _startScale);
  f("titleText", _titleText);
  f("difficultyText", _difficultyText);
  f("timeText", _timeText);
  f("chanceText", _chanceText);
  f("runObj", _runObj);
  f("buttonTextObj", _buttonTextObj);
  f("buttonText", _buttonText);
  f("buttonSkipObj", _buttonSkipObj);
  f("skipCostText", _skipCostText);
  f("heroMissionReward", _heroMissionReward);
  f("heroViewParent", _heroViewParent);
  f("heroViewTemplate", _heroViewTemplate);
}

void HeroMissionContents::Woke() {
  _button->OnClick.Add(this, &HeroMissionContents::OnClickButton);
  _infoButton->OnClick.Add(this, &HeroMissionContents::OnClickInfo);
}

void HeroMissionContents::SetData(const HeroMissionData& mission) {
  missionData = &mission;
  difficultyData = GetData<HeroMissionDataList>().GetDifficultyData(mission.Difficulty);
  ViewUpdate();
}

bool HeroMissionContents::IsVisible() const { return GetNode().IsActive(); }

// Does nothing until SetData has found both the mission and its difficulty. The record is looked
// up again at each call, because the info pop-up adds and removes records and the list resets
// them, which would leave an old pointer stale.
void HeroMissionContents::ViewUpdate() {
  if (!missionData || !difficultyData) return;
  progressData = Records().Get(missionData->ID);
  isRun = false;
  _infoButton->GetNode().SetActive(true);

  if (!progressData) {
    SetHeight(*_rectTransform, _nonStartScale);
    _runObj->SetActive(false);
    ShowDifficulty(*_difficultyText, *missionData, *difficultyData);
    Localizer::Localize(*_timeText, "hero_mission_time", difficultyData->MissionTime);
    _image->SetColor(_normalColor);
    _buttonTextObj->SetActive(true);
    _buttonSkipObj->SetActive(false);
    Localizer::Localize(*_buttonText, "hero_mission_open");
    // Before the start this is the difficulty's base rate; once heroes are away, the branch below
    // works the chance out from how many were sent.
    Localizer::Localize(*_chanceText, "hero_mission_success_chance", difficultyData->SuccessRate);
  } else if (progressData->IsHide) {
    GetNode().SetActive(false);
    // The list's callback may rebuild its rows and destroy this one, and its function object with
    // it. The local copy keeps the function alive while it runs, and the return keeps the rest of
    // the method from touching the row or showing it again.
    if (const auto callback = onChange) callback();
    return;
  } else {
    isRun = true;
    // Needs a record, which the branches above have made sure of.
    ShowHeroes();
    SetHeight(*_rectTransform, _startScale);
    _runObj->SetActive(true);
    _difficultyText->GetNode().SetActive(false);
    const int heroes = static_cast<int>(progressData->HeroList.size());
    Localizer::Localize(*_chanceText, "hero_mission_success_chance_num", difficultyData->Chance(heroes));
    // Stands while the mission runs; a finished one has it replaced by the result below.
    _timeText->SetText(progressData->GetTimeStr());
    if (progressData->IsEnd()) {
      _infoButton->GetNode().SetActive(false);
      _buttonTextObj->SetActive(true);
      _buttonSkipObj->SetActive(false);
      const bool success = progressData->IsSuccess;
      _image->SetColor(success ? _successColor : _failedColor);
      Localizer::Localize(*_buttonText, success ? "hero_mission_collect" : "hero_mission_dismiss");
      Localizer::Localize(*_timeText, success ? "hero_mission_success" : "hero_mission_fail");
    } else {
      _image->SetColor(_normalColor);
      _buttonTextObj->SetActive(false);
      _buttonSkipObj->SetActive(true);
      _skipCostText->SetText(std::to_string(difficultyData->SkipGem));
    }
  }
  // Reached by a row that is not hidden, and turns back on one that an earlier update had switched
  // off.
  GetNode().SetActive(true);
  _heroMissionReward->SetData(*difficultyData);
  Localizer::Localize(*_titleText, missionData->NameKey);
}

void HeroMissionContents::ShowHeroes() {
  for (const Ref<HeroView>& view : _heroViews) view->GetNode().Destroy();
  _heroViews.clear();
  OwnedHeroData& heroes = GetModel<ModelOwnedHero>().Data;
  for (const int id : progressData->HeroList) {
    const auto hero = heroes.GetHeroData(id);
    // An id that no longer matches an owned hero gets no icon, though it still counts in the
    // chance shown, which goes by the length of the list.
    if (!hero) continue;
    HeroView& view = _heroViewTemplate.Instantiate(_heroViewParent.Get());
    // No action, and in colour: only a hero who cannot be chosen is greyed.
    view.SetHero(hero->Info());
    _heroViews.emplace_back(&view);
  }
}

void HeroMissionContents::OnClickButton() {
  if (!missionData || !difficultyData) return;
  // The state may have moved on since the row was drawn, for instance when the time ran out, so
  // the tap is judged by the record as it is now.
  progressData = Records().Get(missionData->ID);
  if (!progressData) {
    OpenInfo();
  } else if (progressData->IsHide) {
    return;
  } else if (!progressData->IsEnd()) {
    Skip();
  } else {
    Collect();
  }
}

void HeroMissionContents::OpenInfo() {
  const Ref<PopUpHeroMissionInfo> info = PopUpManager::Instance()->Get<PopUpHeroMissionInfo>(PopUpKey::HeroMissionInfo);
  if (!info) return;
  // The list may rebuild its rows while the pop-up is open, so the callback checks that this row
  // still exists. The update on closing is what shows a mission just started or called back.
  const Ref<HeroMissionContents> self(this);
  info->Open([self] {
    if (self) self->ViewUpdate();
  });
  // A mission not started shows how to send heroes; one under way, who went and how long they are away.
  if (progressData) {
    info->SetData(*missionData, *progressData);
  } else {
    info->SetData(*missionData);
  }
}

void HeroMissionContents::Skip() {
  // When the gems do not suffice, the mission is left as it was and the lack pop-up is offered
  // instead.
  if (!GetModel<ModelWalletDouble>().TryUse(CurrencyKindDouble::Gem, difficultyData->SkipGem)) {
    PopUpManager& popUps = *PopUpManager::Instance();
    if (const Ref<PopUpItemLack> lack = popUps.Get<PopUpItemLack>(PopUpKey::ITEM_LACK)) {
      // The shop opens over the tabs, so the list makes way; a move taken later, from elsewhere, leaves it alone.
      lack->onMove = [] {
        const Ref<PopUpBase> list = PopUpManager::Instance()->Get<PopUpBase>(PopUpKey::HERO_MISSION);
        if (list && list->GetNode().IsActive()) list->Close();
      };
    }
    return;
  }
  // Success was rolled when the mission started, so paying changes when it ends and not how.
  progressData->EndTime = DTTM::Now();
  // The gems and the finished mission reach the disk together.
  Models::Instance()->SaveAtEndOfFrame();
  // The mission button on the hero tab listens to this signal and refreshes its badge.
  Records().OnMissionChange.Raise();
  ViewUpdate();
}

void HeroMissionContents::Collect() {
  // Hidden before anything is paid, and saved with what is paid: a player who quits in between neither loses the
  // reward nor takes it twice.
  progressData->IsHide = true;
  // A failed mission pays nothing: dismissing it just hides the record, then saves and updates
  // like a success.
  if (progressData->IsSuccess) {
    const std::string& reward = difficultyData->Reward;
    const Ref<PopUpHeroMission> list = PopUpManager::Instance()->Get<PopUpHeroMission>(PopUpKey::HERO_MISSION);
    if (reward == "Card") {
      // The draw saves as soon as it is made: the hidden mission goes to the disk just before it.
      GetModel<ModelHeroMission>().Save();
      CardGachaManager::GachaOne();
    } else if (reward == "DungeonKey") {
      GetModel<ModelInventory>().Add(InventoryItemKind::DungeonBossKey, difficultyData->RewardNum);
      // The keys are already in the inventory; the effect is for show and starts from this row, so
      // a missing list costs the player nothing.
      if (list) list->PlayDungeonBossKeyEffect(GetNode());
    } else if (reward == "Rune") {
      GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::RunePotion, difficultyData->RewardNum);
      if (list) list->PlayRunePotionEffect(GetNode());
    }
  }
  Models::Instance()->SaveAtEndOfFrame();
  Records().OnMissionChange.Raise();
  // Comes last because hiding the row can make the list reset the records and destroy its rows.
  // After that neither progressData nor the row's node can be relied on, and the effects above
  // start from that node.
  ViewUpdate();
}

void HeroMissionContents::OnClickInfo() {
  if (!missionData) return;
  progressData = Records().Get(missionData->ID);
  // A mission done for today has nothing to show, even if the tap arrives before its row is gone.
  if (progressData && progressData->IsHide) return;
  OpenInfo();
}

}  // namespace vesk
