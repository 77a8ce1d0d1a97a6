/*
 * Shows what a mission pays and offers the way into the mission list. The reward view picks an
 * icon by the reward's name and switches from text to picture when it finds one. The button's
 * badge follows the missions' change signal while the button is enabled, and is worked out afresh
 * on enabling.
 */
#include "game/Scripts/PopUps/Missions/HeroMissionViews.h"

#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "game/Scripts/MasterDatas/Missions/HeroMissionDataList.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"

namespace vesk {
namespace {

/// The icon of what each known reward pays: a card, the boss keys rather than the rush key, rune potions. Empty for a
/// reward that pays nothing.
Sprite RewardIcon(std::string_view reward) {
  const SharedResources& shared = GetData<SharedResources>();
  // HeroMissionContents::Collect matches the same three names when it pays, so a new reward needs
  // a branch in both places to be shown and given.
  if (reward == "Card") return shared.GetCardIcon(0);
  if (reward == "DungeonKey") return shared.GetInventoryItemKindSprite(InventoryItemKind::DungeonBossKey);
  if (reward == "Rune") return shared.GetCurrencyKindDoubleSprite(CurrencyKindDouble::RunePotion);
  return {};
}

}  // namespace

void HeroMissionReward::Describe(Fields& f) {
  f("rewardTextObj", _rewardTextObj);
  f.Optional("rewardText", _rewardText);
  f("rewardImageObj", _rewardImageObj);
  f("rewardImage", _rewardImage);
  f("rewardNumText", _rewardNumText);
}

void HeroMissionReward::SetData(const HeroMissionDifficultyData& difficultyData) {
  const Sprite icon = RewardIcon(difficultyData.Reward);
  // Returns before anything is switched, so a reward without an icon leaves the text and the
  // picture objects as they stand.
  if (!icon) return;
  _rewardTextObj->SetActive(false);
  _rewardImageObj->SetActive(true);
  _rewardImage->SetSprite(icon);
  _rewardNumText->SetText(std::to_string(difficultyData.RewardNum));
}

void HeroMissionButton::Describe(Fields& f) {
  f("button", _button);
  f("batch", _batch);
}

void HeroMissionButton::Woke() {
  _button->OnClick.Add(this, [] { PopUpManager::Instance()->Open(PopUpKey::HERO_MISSION); });
}

void HeroMissionButton::Enabled() {
  GetModel<ModelHeroMission>().Data.OnMissionChange.Add(this, &HeroMissionButton::UpdateView);
  // Changes raised while the button was disabled did not reach it, so the badge is brought up to
  // date here.
  UpdateView();
}

void HeroMissionButton::Disabled() {
  if (!IsDestroying()) GetModel<ModelHeroMission>().Data.OnMissionChange.Remove(this, &HeroMissionButton::UpdateView);
}

void HeroMissionButton::UpdateView() { _batch->SetActive(GetModel<ModelHeroMission>().Data.IsBatch()); }

}  // namespace vesk
