/*
 * Runs the list of hero missions and the pop-up that sends heroes on one. The list builds its rows
 * from the master data, and once none is visible and some are done it resets the records and
 * builds them again. The info pop-up works on its own copy of a record: taps on heroes edit the
 * copy, and starting the mission rolls the result, sets the end time and adds the copy to the
 * shared records. Rows and pop-up meet in those records, so a record must be stored before the
 * pop-up closes and its row redraws.
 */
#include "game/Scripts/PopUps/Missions/PopUpHeroMission.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Effects/IconEffect.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/MasterDatas/Missions/HeroMissionDataList.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/PopUps/Missions/HeroMissionContents.h"
#include "game/Scripts/PopUps/Missions/HeroMissionViews.h"
#include "game/Scripts/Views/Heroes/HeroView.h"

namespace vesk {
namespace {

HeroMissionProgressDatas& Records() { return GetModel<ModelHeroMission>().Data; }
OwnedHeroData& Heroes() { return GetModel<ModelOwnedHero>().Data; }

// Just for show: the row has already added the reward when it asks for this. A layout without the
// effect passes null and plays nothing.
void PlayEffect(IconEffect* effect, const Node& from) {
  if (!effect) return;
  effect->RunEffect(from, GameConstant::Get().RewardedPotionOnRankUp,
                    [](int) { SoundManager::Instance()->Play("coin"); });
}

}  // namespace

void PopUpHeroMission::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("heroMissionContentsTemplate", heroMissionContentsTemplate);
  f("listParent", _listParent);
  f("text", _text);
  f.Optional("runePotionEffect", RunePotionEffect);
  f.Optional("dungeonBossKeyEffect", DungeonBossKeyEffect);
}

void PopUpHeroMission::Enabled() { ViewUpdate(); }

void PopUpHeroMission::ViewUpdate() {
  // Comes before the rows are made, since they read the records as they are set up.
  Records().CheckDay();
  for (const Ref<HeroMissionContents>& row : heroMissionContentsList) {
    if (row) row->GetNode().Destroy();
  }
  heroMissionContentsList.clear();
  // A row that hides itself while it is set up calls `OnChange`, which must wait until every row is there.
  _isUpdating = true;
  for (const HeroMissionData& mission : GetData<HeroMissionDataList>().List) {
    HeroMissionContents& row = heroMissionContentsTemplate.Instantiate(_listParent.Get());
    row.GetNode().SetName(Format("mission-{0}", mission.ID));
    row.SetData(mission);
    row.OnChange([this] { OnChange(); });
    if (row.IsVisible()) heroMissionContentsList.emplace_back(&row);
  }
  _isUpdating = false;
  // Moves the text behind the rows just added: with four children in the parent, it goes to index
  // 3.
  if (_text) _text->SetSiblingIndex(_listParent->ChildCount() - 1);
  OnChange();
}

void PopUpHeroMission::OnChange() {
  if (_isUpdating) return;
  // Rows are checked for existence as well, since a Ref may outlast its row.
  const bool anyVisible = std::ranges::any_of(
      heroMissionContentsList, [](const Ref<HeroMissionContents>& row) { return row && row->IsVisible(); });
  // Without a done mission there is nothing to reset. This also stops an empty mission list from
  // resetting and rebuilding over and over, as ViewUpdate ends by calling this method again.
  const bool anyHidden = std::ranges::any_of(Records().List, [](const auto& entry) { return entry.second.IsHide; });
  if (anyVisible || !anyHidden) return;
  Records().Reset();
  ViewUpdate();
}

void PopUpHeroMission::PlayRunePotionEffect(const Node& from) { PlayEffect(RunePotionEffect.Get(), from); }

void PopUpHeroMission::PlayDungeonBossKeyEffect(const Node& from) { PlayEffect(DungeonBossKeyEffect.Get(), from); }

void PopUpHeroMissionInfo::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("titleText", _titleText);
  f("descriptionText", _descriptionText);
  f("difficultyText", _difficultyText);
  f("parText", _parText);
  f("heroMissionReward", _heroMissionReward);
  f("heroViewTemplate", _heroViewTemplate);
  f("setParent", _setParent);
  f("parent", _parent);
  f("button", _button);
  f("timeText", _timeText);
  f("aboutButton", _aboutButton);
  f("startObject", _startObject);
  f("runObject", _runObject);
}

void PopUpHeroMissionInfo::Woke() {
  _button->OnClick.Add(this, &PopUpHeroMissionInfo::StartMission);
  _aboutButton->OnClick.Add(this, &PopUpHeroMissionInfo::CallBack);
}

void PopUpHeroMissionInfo::SetData(const HeroMissionData& mission) {
  missionData = &mission;
  // Drops the heroes chosen at an earlier opening, so that a choice made for one mission is not
  // carried over to the next.
  progressData = {};
  _isRunning = false;
  _startObject->SetActive(true);
  _runObject->SetActive(false);
  ViewUpdate();
}

void PopUpHeroMissionInfo::SetData(const HeroMissionData& mission, const HeroMissionProgressData& record) {
  missionData = &mission;
  // A copy, so what the pop-up does with it leaves the saved record alone. It also stays valid if
  // that record is removed.
  progressData = record;
  _isRunning = true;
  _startObject->SetActive(false);
  _runObject->SetActive(true);
  _timeText->SetText(progressData.GetTimeStr());
  ViewUpdate();
}

// Rebuilds both rows of heroes from progressData, so SetData must have filled it first. A mission
// or difficulty that is missing leaves the pop-up as it was.
void PopUpHeroMissionInfo::ViewUpdate() {
  if (!missionData) return;
  difficultyData = GetData<HeroMissionDataList>().GetDifficultyData(missionData->Difficulty);
  if (!difficultyData) return;

  for (const Ref<HeroView>& view : _heroViews) {
    if (view) view->GetNode().Destroy();
  }
  _heroViews.clear();
  // The heroes of a mission under way are not chosen again: its pop-up shows only those who were sent.
  _parent->SetActive(!_isRunning);
  if (!_isRunning) {
    const HeroMissionProgressDatas& records = Records();
    for (const OwnedHero& hero : Heroes().GetHeroDataList()) {
      HeroView& view = _heroViewTemplate.Instantiate(_parent.Get());
      view.GetNode().SetName(Format("hero-{0}", hero.ID()));
      view.SetHero(hero.Info());
      view.SetTutorialView(false);
      const bool isAway = records.IsGoingMission(hero.ID());
      const bool isChosen = std::ranges::count(progressData.HeroList, hero.ID()) > 0;
      // The mask covers two cases and the next line parts them: a hero away on a mission takes no
      // tap, while a chosen one still does, so that a second tap can take the choice back.
      view.SetMask(isAway || isChosen);
      view.SetInteractable(!isAway);
      if (!isAway) {
        // The handler holds a Ref and checks it, because a rebuild destroys these views.
        const Ref<HeroView> self(view);
        view.OnClick = [this, self] {
          if (self) Toggle(*self);
        };
      }
      _heroViews.emplace_back(&view);
    }
  }

  for (const Ref<HeroView>& view : _heroSetViews) {
    if (view) view->GetNode().Destroy();
  }
  _heroSetViews.clear();
  // The chosen heroes' icons take no action, and stay in colour: only a hero who cannot be chosen is greyed.
  for (const int id : progressData.HeroList) {
    const auto hero = Heroes().GetHeroData(id);
    // A hero who is no longer owned gets no icon, but the id stays in the list and counts towards
    // the chance.
    if (!hero) continue;
    HeroView& view = _heroViewTemplate.Instantiate(_setParent.Get());
    view.GetNode().SetName(Format("chosen-{0}", id));
    view.SetHero(hero->Info());
    view.SetTutorialView(false);
    _heroSetViews.emplace_back(&view);
  }

  ShowChance();
  Localizer::Localize(*_titleText, missionData->NameKey);
  Localizer::Localize(*_descriptionText, missionData->DescriptionKey);
  ShowDifficulty(*_difficultyText, *missionData, *difficultyData);
  _heroMissionReward->SetData(*difficultyData);
}

void PopUpHeroMissionInfo::ShowChance() {
  if (!difficultyData) return;
  _parText->SetText(Format("{0}", difficultyData->Chance(static_cast<int>(progressData.HeroList.size()))) + "%");
}

// Adds the hero to the choice or takes the hero out: with 3 and 7 chosen, a tap on 7 leaves 3, and
// another tap brings 7 back at the end. The list, the chosen icon and the mask change together.
// They are changed in place because ViewUpdate would destroy the very view whose tap is being
// handled.
void PopUpHeroMissionInfo::Toggle(HeroView& view) {
  const int id = view.HeroID;
  std::vector<int>& chosen = progressData.HeroList;
  if (std::ranges::count(chosen, id) > 0) {
    std::erase(chosen, id);
    const auto icon =
        std::ranges::find_if(_heroSetViews, [id](const Ref<HeroView>& set) { return set && set->HeroID == id; });
    if (icon != _heroSetViews.end()) {
      (*icon)->GetNode().Destroy();
      _heroSetViews.erase(icon);
    }
    view.SetMask(false);
  } else {
    chosen.push_back(id);
    HeroView& icon = _heroViewTemplate.Instantiate(_setParent.Get());
    icon.GetNode().SetName(Format("chosen-{0}", id));
    if (const auto hero = Heroes().GetHeroData(id)) icon.SetHero(hero->Info());
    icon.SetTutorialView(false);
    _heroSetViews.emplace_back(&icon);
    view.SetMask(true);
  }
  ShowChance();
  // The arrow that StartMission put up has served its purpose once a hero is tapped.
  HideArrow();
}

void PopUpHeroMissionInfo::HideArrow() {
  for (const Ref<HeroView>& view : _heroViews) {
    if (view) view->SetTutorialView(false);
  }
}

void PopUpHeroMissionInfo::StartMission() {
  // A mission under way cannot be started again, which would roll a new result and a new end time.
  if (!missionData || !difficultyData || _isRunning) return;
  if (progressData.HeroList.empty()) {
    // With nobody chosen, a mask can only mean that the hero is away, so this finds the first hero
    // free to go and points the arrow there. When all are away no arrow appears, and the mission
    // does not start either way.
    const auto free =
        std::ranges::find_if(_heroViews, [](const Ref<HeroView>& view) { return view && !view->GetMask(); });
    if (free != _heroViews.end()) (*free)->SetTutorialView(true);
    return;
  }
  const int sent = static_cast<int>(progressData.HeroList.size());
  // The result is settled here, from the number of heroes sent and a roll between 0 and 100. The
  // rows merely read it later, so waiting or skipping cannot change it.
  progressData.IsSuccess = difficultyData->IsSuccess(sent, GameRandom().Range(0.0F, 100.0F));
  // The mission time counts in hours: a value of 4 ends the mission four hours from now.
  progressData.EndTime = DTTM::Now().AddHours(difficultyData->MissionTime);
  progressData.IsHide = false;
  // Taken before the pop-up closes, so the check at the end does not depend on what the pop-up
  // holds by then.
  const std::vector<int> chosen = progressData.HeroList;
  // Stored before Close, because the row that opened this pop-up looks the record up again when it
  // redraws.
  Records().Add(missionData->ID, progressData);
  // The roll is kept with the start, so that leaving the game does not roll again.
  Models::Instance()->SaveAtEndOfFrame();
  Close();
  OwnedHeroData& heroes = Heroes();
  // A hero who has just been sent away cannot stay the one who fights. Sending others leaves the
  // equipped hero in place.
  if (const auto fighting = heroes.GetSelectedHeroFirst(); fighting && std::ranges::count(chosen, fighting->ID()) > 0) {
    heroes.UnEquipHero();
  }
}

// Calls the mission off: its record goes, no reward is paid, and the row finds no record and shows
// the mission as not started. Removal comes before Close for the same reason as in StartMission.
void PopUpHeroMissionInfo::CallBack() {
  if (missionData) Records().Remove(missionData->ID);
  Models::Instance()->SaveAtEndOfFrame();
  Close();
}

}  // namespace vesk
