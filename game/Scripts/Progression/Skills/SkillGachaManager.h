/// The skill draw, for potions: one skill or ten. A skill not yet owned comes at its first level, a copy of an owned
/// one brings it a step toward the next. Its statics draw for every caller; the component runs the two buttons.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "game/Scripts/Battle/Skills/SkillData.h"

namespace vesk {

class Button;
class Label;

class SkillGachaManager : public Component {
 public:
  void Describe(Fields& f) override;

  /// One skill: the next of the queue, or else one of those that can still grow, each as likely. None when every
  /// skill's copies already buy its last level.
  static std::optional<SkillData> DrawSkill();

  /// Every skill drawn.
  static Signal<const SkillData&>& OnDrawSkill();
  /// After a paid draw that drew something.
  static Signal<>& OnGacha1();
  static Signal<>& OnGacha10();
  /// The skills of one draw, raised once "GACHA_RESULT_SKILL" has opened on them, for the result to show.
  static Signal<const std::vector<SkillData>&>& OnShowResult();

  void Gacha();
  void Gacha10();
  /// For testing the tables: 500 draws, paid as one ten-draw if the potions cover it.
  void Gacha500();

 private:
  void Woke() override;

  void PaidDraw(int count, double price, bool mayBeFirst, Signal<>& onDone);
  void OnWalletChanged(CurrencyKindDouble kind, double before, double after);
  void Refresh();

  Ref<Button> _gacha;
  Ref<Label> _gachaCount;
  Ref<Button> _gacha10;
  Ref<Label> _gacha10Count;
  /// The potions that the player holds.
  Ref<Label> _gemCount;
  /// What the last press drew.
  std::vector<SkillData> _dummy;
};

}  // namespace vesk
