/// Advice for a player who keeps losing on one day.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class PopUpTips : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::Tips; }

  /// Counts one loss, and opens if a tip is due for it.
  static void TryOpen(bool isDungeon);
  static void TryOpenDungeon() { TryOpen(true); }
  /// `currentCount` is the number of today's losses.
  static bool ShouldShowTip(int currentCount);

  void SetIsDungeon(bool isDungeon) { _isDungeon = isDungeon; }

  void OpenCard();
  void OpenSkill();
  void OpenDungeon();

 private:
  void Enabled() override;

  void OpenCardScreen(int subTab);

  Ref<Node> _tipsMisson;
  Ref<Node> _tipsDungeon;
  Ref<Node> _tipsCard;
  Ref<Node> _tipsSkill;
  Ref<Node> _tipsSkillUpgrade;
  bool _isDungeon = false;
};

}  // namespace vesk
