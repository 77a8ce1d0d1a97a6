/// The home screen on which the army grows. It opens on the sub-tab that the player most likely needs.
#pragma once

#include "framework/Architecture/Flow/Screen/ScreenObjectBase.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"

namespace vesk {

class TabSwitcher;

class ScreenUpgrade : public ScreenObjectBase {
 public:
  static constexpr int kUpgradesTab = 0;
  static constexpr int kEvolutionTab = 1;

  void Describe(Fields& f) override;
  std::string_view Name() const override { return ScreenNames::Upgrade; }

  /// Whether enough battles have been started for a rank to be bought.
  static bool IsUnlocked();

 private:
  void _Init() override;
  void _Leave() override {}

  static bool IsEvolutionDue();

  Ref<TabSwitcher> _footerTabSwitcher;
};

}  // namespace vesk
