/*
 * Holds three flags, one per reason, and shows the dot while at least one is set. Started
 * subscribes to the hero, equipment and mission signals, whose handlers each recompute their own
 * flag; Enabled brings all three up to date when the tab appears.
 */
#include "game/Scripts/Views/Badges/CardHeroTabBadgePresenter.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Views/Badges/UnseenHeroes.h"

namespace vesk {

void CardHeroTabBadgePresenter::Describe(Fields& f) { f("badge", _badge); }

bool CardHeroTabBadgePresenter::IsBelowStoryGate() {
  // With a need of 3, timeline 2 is below the gate and timeline 3 is past it.
  return GetModel<ModelLevelOfStage>().Data.Timeline < GameConstant::Get().NeedStoryToUnlockHeroTab;
}

void CardHeroTabBadgePresenter::Started() {
  OwnedHeroData& heroes = GetModel<ModelOwnedHero>().Data;
  heroes.OnHeroValueChanged.Add(this, &CardHeroTabBadgePresenter::OnHeroValueChanged);
  heroes.OnEquipmentValueChanged.Add(this, &CardHeroTabBadgePresenter::OnEquipmentValueChanged);
  GetModel<ModelHeroMission>().Data.OnMissionChange.Add(this, &CardHeroTabBadgePresenter::OnMissionChange);
}

void CardHeroTabBadgePresenter::Enabled() {
  if (IsBelowStoryGate()) {
    _badge->SetActive(false);
    return;
  }
  // A flag that is already set skips the search; it is cleared only by its own signal's handler.
  heroBadge = heroBadge || HasUnseenHero();
  equipmentBadge = equipmentBadge || HasUnseenEquipment();
  // Called directly, this refreshes the mission flag and then sets the dot from all three.
  OnMissionChange();
}

void CardHeroTabBadgePresenter::OnMissionChange() {
  missionEndBadge = GetModel<ModelHeroMission>().Data.IsBatch();
  _badge->SetActive(hasBadge());
}

void CardHeroTabBadgePresenter::OnHeroValueChanged() {
  if (IsBelowStoryGate()) {
    // The flag keeps its old value here; Enabled searches again if it is still clear once the gate
    // is passed.
    _badge->SetActive(false);
    return;
  }
  heroBadge = HasUnseenHero();
  _badge->SetActive(hasBadge());
}

void CardHeroTabBadgePresenter::OnEquipmentValueChanged() {
  if (IsBelowStoryGate()) {
    _badge->SetActive(false);
    return;
  }
  equipmentBadge = HasUnseenEquipment();
  _badge->SetActive(hasBadge());
}

}  // namespace vesk
