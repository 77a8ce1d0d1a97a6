/*
 * Decides at the start of a battle whether a chest flies and what it carries, then moves it and
 * turns a tap into a reward request. `Init` runs the gates, picks a kind and has `Offer` prepare
 * the icon, the text and the claim function before `SetView` starts the flight. `Step` waits, then
 * moves the chest left every frame. A tap hides the chest, hands the prepared claim to `CustomAd`
 * and saves the time, which `CheckLastTime` reads when a later battle looks for a kind to offer.
 */
#include "game/Scripts/Ads/FlyingReward.h"

#include <array>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/Events/Channels.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "framework/Util/DTTM.h"
#include "framework/Util/ShuffleExtensions.h"
#include "game/Scripts/Ads/CustomAd.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/Models/Counters/RewardedAdCounts.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {
namespace {

constexpr float kWaitSeconds = 6;
/// Beyond the right edge of the parent, in design units.
constexpr float kStartBeyondEdge = 200;
constexpr float kBobHeight = 15;
constexpr int kRotation = 3;
constexpr int kGemAmount = 100;

const char* NameOf(FlyingReward::RewardKind kind) {
  switch (kind) {
    case FlyingReward::RewardKind::Gem: return "gem";
    case FlyingReward::RewardKind::Food: return "food";
    case FlyingReward::RewardKind::SpeedUp: return "speed_up";
    case FlyingReward::RewardKind::None: break;
  }
  return "none";
}

const SharedResources& Resources() { return GetData<SharedResources>(); }

}  // namespace

EnumNames NamesOf(FlyingReward::RewardKind) {
  using enum FlyingReward::RewardKind;
  return {{"None", None}, {"Gem", Gem}, {"Food", Food}, {"SpeedUp", SpeedUp}};
}

void FlyingReward::Describe(Fields& f) {
  f("chestRect", _chestRect);
  f("speed", speed);
  f("rewardIconImage", _rewardIconImage);
  f("numText", _numText);
  f("adImage", _adImage);
  f("button", _button);
  f("claimGemEvent", _claimGemEvent);
  f.Optional("saveKey", saveKey);
}

void FlyingReward::Woke() {
  // The height set in the scene is the centre line of the bobbing. It is read once, before the
  // flight starts to move the node.
  initPos = _chestRect->AnchoredPosition().y;
  _button->OnClick.Add(this, &FlyingReward::AdClaimReward);
  lastTimeData = CloudData::Instance().Load(saveKey, OrderedMap<std::string, DateTime>());
}

void FlyingReward::Enabled() {
  ShowAdIcon();
  GetModel<ModelInventory>().OnValueChanged.Add(this, &FlyingReward::OnInventoryChanged);
}

void FlyingReward::Disabled() {
  // The models can be gone by the time this runs, and then there is nothing to unsubscribe from.
  if (Models::Instance()) GetModel<ModelInventory>().OnValueChanged.Remove(this, &FlyingReward::OnInventoryChanged);
}

void FlyingReward::OnInventoryChanged(InventoryItemKind kind, int, int) {
  if (kind == InventoryItemKind::AdSkipTicket) ShowAdIcon();
}

void FlyingReward::ShowAdIcon() {
  const bool hasTicket = GetModel<ModelInventory>().GetCount(InventoryItemKind::AdSkipTicket) > 0;
  _adImage->SetSprite(hasTicket ? Resources().AdSkipTicket() : Resources().Ad());
}

void FlyingReward::Init() {
  // Hides a chest left over from the battle before, since most of the tests below return without
  // touching the view.
  SetView(false);
  const GameConstant& tuning = GameConstant::Get();
  if (!tuning.EnableFlyingReward) return;
  if (PlayModeManager::GetPlayMode() != ModeWQ::Classic) return;
  if (ModelUserProperty::GetBattleCount() <= tuning.CardOpenBattleCount) return;
  if (EnergyRewardedAdCount::CheckCanReceive()) return;
  ++battleNum;
  // The count starts at -1, so the first battle to get here makes it 0 and passes, as do 3, 6 and
  // so on. Battles stopped by the tests above do not advance it.
  if (battleNum % kRotation != 0) return;

  _energyCharger = StageReferrence::Instance()->EnergyCharger;
  std::array kinds{RewardKind::None, RewardKind::Gem, RewardKind::Food, RewardKind::SpeedUp};
  // The shuffled order is the order of preference, and the first kind that passes wins. With Gem,
  // Food, None, SpeedUp and food already claimed today, the speed-up is offered.
  ShuffleExtensions::Shuffle(kinds);
  rewardKind = RewardKind::None;
  for (const RewardKind kind : kinds) {
    if (!CheckLastTime(kind)) continue;
    rewardKind = kind;
    break;
  }
  if (rewardKind == RewardKind::None) {
    SetView(false);
    return;
  }
  Offer(rewardKind);
  SetView(true);
}

bool FlyingReward::CheckLastTime(RewardKind kind) {
  switch (kind) {
    case RewardKind::None:
    case RewardKind::Gem: return false;
    case RewardKind::SpeedUp: {
      const SpeedUpStateData& speedUp = GetModel<ModelSpeedUpState>().Data;
      const bool owned = PackDelivery::IsOwned(IAPItemNonConsumableKind::PERMANENT_SPEED_UP);
      // A speed-up is no use to a player who has one running or owns the permanent one.
      if (!SpeedUpStateData::IsActive() || speedUp.IsSpeedUp() || owned) return false;
      break;
    }
    case RewardKind::Food:
      if (EnergyRewardedAdCount::CheckCanReceive()) return false;
      break;
  }
  const std::string key = NameOf(kind);
  const DateTime now = DTTM::Now();
  // Calendar dates are compared, not hours elapsed: a claim at 23:50 allows a new offer at 00:10.
  if (const DateTime* last = lastTimeData.Find(key)) return last->Date() != now.Date();
  // This entry stays in memory until a claim saves the whole map.
  lastTimeData[key] = now.AddDays(-1);
  return true;
}

void FlyingReward::Offer(RewardKind kind) {
  kindName = NameOf(kind);
  adName = "flying_chest_" + kindName;
  const Ref<EnergyCharger> charger = _energyCharger;
  switch (kind) {
    case RewardKind::SpeedUp:
      addNum = charger->ClaimCount();
      _rewardIconImage->SetSprite(Resources().GetSprite("speed_up"));
      _numText->SetText("10min");
      onClaim = [] { GetModel<ModelSpeedUpState>().Data.SetLimited(GameConstant::Get().SpeedUpTimeFlying); };
      break;
    case RewardKind::Food:
      addNum = charger->ClaimCount();
      _rewardIconImage->SetSprite(Resources().GetSprite("energy_normal"));
      _numText->SetText(std::to_string(addNum));
      // Charger and count are captured by value, so the claim does not depend on this component.
      // The charger is tested when the reward arrives, not when the offer is made.
      onClaim = [charger, count = addNum] {
        if (charger) charger->AddEnergy(count);
      };
      break;
    case RewardKind::Gem:
      addNum = kGemAmount;
      _rewardIconImage->SetSprite(Resources().GetCurrencyKindDoubleSprite(CurrencyKindDouble::Gem));
      _numText->SetText(std::to_string(addNum));
      onClaim = [event = _claimGemEvent, count = addNum] {
        GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::Gem, count);
        event->Raise(count);
      };
      break;
    case RewardKind::None: break;
  }
}

void FlyingReward::SetView(bool isView) {
  if (!GameConstant::Get().EnableFlyingReward) {
    _chestRect->SetActive(false);
    return;
  }
  _chestRect->SetActive(isView);
  const Node* parent = _chestRect->Parent();
  const float right = parent ? parent->Size().x / 2 : 0;
  // Puts the chest back at its start whether it is shown or hidden. A parent 1080 units wide gives
  // x = 540 + 200 = 740.
  _chestRect->SetAnchoredPosition({right + kStartBeyondEdge, initPos});
  isMove = isView;
  if (isView) moveTimer = kWaitSeconds;
}

void FlyingReward::Step() {
  if (!isMove) return;
  // Once the timer is below zero this block is skipped, so the sound plays once per flight, in the
  // frame that ends the wait, and the movement starts in that same frame.
  if (moveTimer >= 0) {
    moveTimer -= Time::Delta();
    if (moveTimer >= 0) return;
    SoundManager::Instance()->Play("chest_fly");
  }
  const Vec2 at = _chestRect->AnchoredPosition();
  const float bob = kBobHeight * static_cast<float>(std::cos(Time::Now()));
  // The x position builds on the last frame, while y is worked out afresh from the centre line, so
  // the bob stays within 15 units of it and cannot drift.
  _chestRect->SetAnchoredPosition({at.x - speed * Time::Delta(), initPos + bob});
}

// The day is spent by the tap, whether or not the ad then pays.
void FlyingReward::AdClaimReward() {
  SetView(false);
  // The claim is copied into the callback, because the ad ends later and a new offer may have
  // replaced `onClaim` by then.
  CustomAd::Instance()->ShowRewarded(adName, 1, [claim = onClaim](const std::string&, int) {
    if (claim) claim();
  });
  lastTimeData[kindName] = DTTM::Now();
  CloudData::Instance().Save(saveKey, lastTimeData);
}

}  // namespace vesk
