/// A chest that flies across some classic battles from the right. A tap on it is an ad (or a ticket) for a top-up of
/// the battle's energy or a ten-minute speed-up; each kind is offered once a calendar day, at most every third battle.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;
class EnergyCharger;
class GameEventDouble;
class Image;
class Label;
enum class InventoryItemKind;

class FlyingReward : public Component {
 public:
  static constexpr char kSaveKey[] = "Save_FlyingRewardTime";

  enum class RewardKind { None = 0, Gem = 1, Food = 2, SpeedUp = 3 };

  void Describe(Fields& f) override;

  /// At the start of a battle: whether the chest flies in this one, and with what.
  void Init();
  /// Showing starts the flight again from the right.
  void SetView(bool isView);

  RewardKind Offered() const { return rewardKind; }

 private:
  void Woke() override;
  void Enabled() override;
  void Disabled() override;
  void Step() override;

  /// Whether the kind may be offered today. A kind never claimed counts as claimed yesterday.
  bool CheckLastTime(RewardKind kind);
  void Offer(RewardKind kind);
  void AdClaimReward();
  void OnInventoryChanged(InventoryItemKind kind, int previous, int current);
  void ShowAdIcon();

  Ref<Node> _chestRect;
  /// Design units a second.
  float speed = 0.1F;
  Ref<Image> _rewardIconImage;
  Ref<Label> _numText;
  Ref<Image> _adImage;
  Ref<Button> _button;
  Ref<GameEventDouble> _claimGemEvent;
  std::string saveKey = kSaveKey;
  /// When each kind was last claimed, by its name.
  OrderedMap<std::string, DateTime> lastTimeData;

  Ref<EnergyCharger> _energyCharger;
  bool isMove = false;
  float moveTimer = 0;
  float initPos = 0;
  RewardKind rewardKind = RewardKind::Gem;
  int addNum = 100;
  std::string adName = "gem";
  std::string kindName = "gem";
  std::function<void()> onClaim;
  /// Battles that reached the rotation since the chest was made.
  int battleNum = -1;
};

EnumNames NamesOf(FlyingReward::RewardKind);

}  // namespace vesk
