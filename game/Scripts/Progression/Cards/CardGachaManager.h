/// The card draw. Its statics draw for every source: the two paid draws of the card screen, bundles, shop tiles and
/// missions. The component runs the two draw buttons and the draw level beside them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Progression/Cards/CardData.h"

namespace vesk {

class Button;
class Image;
class Label;

class CardGachaManager : public Component {
 public:
  void Describe(Fields& f) override;

  /// One card of `rarity`, or of a rolled one for -1. None when every card that could come is at its last level.
  static std::optional<CardData> DrawCard(int rarity);
  /// Adds one copy of `card` and moves the draw level on.
  static CardData CreateDrawCardData(const CardInfo& card, int rarity);
  /// Free draws of the given rarities, shown together. Nothing is paid.
  static void DrawCards(const std::vector<CardAmountKeyValue>& amounts);
  /// One free draw of a rolled rarity.
  static void GachaOne();
  /// Draws of the given rarities for gems, shown together. False, with nothing taken, when the gems are short (the
  /// wallet says so) or when nothing could be drawn (a line at `answerAt` says so). `onPaid` changes what is saved
  /// with the draw and the spend, in the same commit.
  static bool DrawForGems(const std::vector<CardAmountKeyValue>& amounts, double price, Node& answerAt,
                          const std::function<void()>& onPaid = {});

  /// Every card added, whatever drew it.
  static Signal<const CardData&>& OnDrawCard();
  /// After a paid draw that drew something.
  static Signal<>& OnGacha1();
  static Signal<>& OnGacha10();
  /// The cards of one draw, raised once "GACHA_RESULT" has opened on them, for the result to show.
  static Signal<const std::vector<CardData>&>& OnShowResult();

  void Gacha();
  void Gacha10();
  void SetGachaLv();

 private:
  void Woke() override;
  void Enabled() override;
  void Disabled() override;

  void PaidDraw(int count, double price, Button& button, Signal<>& onDone);
  void RefreshOnWallet();

  Ref<Node> _arrowObj;
  Ref<Node> _arrowObj10;
  Ref<Button> _gacha;
  Ref<Button> _gacha10;
  Ref<Label> _gachaGemCount;
  Ref<Label> _gacha10GemCount;
  Ref<Button> _gachaLvPopUpOpenBtn;
  Ref<Label> _gachaLvText;
  Ref<Image> _gachaLvProgressBar;
  Ref<Label> _gachaLvProgressText;
  /// What the last paid draw drew.
  std::vector<CardData> _dummy;
};

}  // namespace vesk
