/// The rune board of the card screen: rows of runes that grow upward, raised one level for a rune potion each. A
/// rune at its last level opens the runes above that grow from it, and the whole board can be cleared for gems, which
/// gives back every rune potion spent on it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "game/Scripts/Progression/Runes/RuneData.h"
#include "game/Scripts/Views/Runes/RuneView.h"

namespace vesk {

class Button;
class Label;
class ScrollList;

class RuneListManager : public Component {
 public:
  /// Left, centre and right; a place without a rune is empty.
  using ViewLine = std::array<RuneData, 3>;

  void Describe(Fields& f) override;

  void ViewReset();
  /// Shows the reset button exactly while some rune has a level.
  void OnValueChange();
  static ViewLine ConvertToViewLine(const std::vector<int>& ids, const RuneProgressData& runeProgress);
  void SetRuneView(const RuneData& rune, RuneView& view);
  void OnClick(const RuneData& rune, RuneView& view);
  void OnClickRuneInfoButton();
  void OnClickRuneResetButton();
  void OnWalletValueChanged(CurrencyKindDouble kind, double previous, double current);

  /// The lines of the total boost, one for each kind of rune that gives something, in the order first met.
  static std::vector<std::string> TotalBoostLines(const RuneProgressData& runeProgress);

 private:
  struct Place {
    std::size_t row;
    std::size_t position;
  };

  void Woke() override;
  void Started() override;
  void Enabled() override;
  void Disabled() override;

  RuneProgressData& Progress() const;
  RuneView& ViewAt(std::size_t row, std::size_t position) const;
  std::optional<Place> Find(int id) const;
  void SetLines(std::size_t row);
  void LevelUp(int id);
  void UnlockAbove(std::size_t row);
  void Reset();
  void ShowProfile(const RuneData& rune);
  void WritePotionCount(double count);

  Template<RuneViewHorizontalLine> _lineTemplate;
  Ref<ScrollList> _scrollRect;
  Ref<Node> _runeListParent;
  Ref<Label> _runePotionCount;
  Ref<Button> _runeResetButton;
  Ref<Button> _runeInfoButton;
  double resetUseGem = 30;

  std::vector<Ref<RuneViewHorizontalLine>> _runeListViewItems;
  std::vector<ViewLine> _runeLines;
};

}  // namespace vesk
