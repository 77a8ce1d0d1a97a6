/// Starts the game scene, keeps the header's balances true, pays the one gem gift, and dresses the scene for each mode.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "framework/Events/Channels.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"

namespace vesk {

class Button;
class CashStackView;
class ScreenSwitcher;
class TabGroup;
struct GameEvent;

class PlayModeInit : public Component {
 public:
  /// A preference: 1 once the gift has been paid.
  static constexpr char FirstGiveGemSaveKey[] = "FirstGiveGemSaveKey";

  void Describe(Fields& f) override;

  /// For balances that were replaced without a change of the wallet, as by a restore.
  void ShowBalances();

 private:
  void Started() override;

  void ShowCash();
  void ShowGems();
  void OnBalanceChanged(CurrencyKindDouble kind, double previous, double current);
  void OnRestored();

  void WatchForGemGift();
  void OnGameEvent(const GameEvent& event);
  void PayGemGiftIfDue();

  void OnBack();
  void OnModeChanged(ModeWQ mode);
  void DressFor(ModeWQ mode);
  const std::vector<int>& RefreshLocksOf(ModeWQ mode);

  Ref<Button> _backBtn;
  Ref<CashStackView> _cashStackView;
  Ref<CashStackView> _gemStackView;
  Ref<TabGroup> _footerTabGroup;
  Ref<GameEventDouble> _giveGemEvent;
  Ref<ScreenSwitcher> _screenSwitcher;
  std::vector<int> _raceLockIndexes{FooterTab::kDungeon};
  std::vector<int> _eventLockIndexes{FooterTab::kDungeon};
  std::vector<int> _classicLockIndexes;
};

}  // namespace vesk
