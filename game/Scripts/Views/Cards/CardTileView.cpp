/*
 * Paints a card's picture, level, rarity and copies, and animates the copies gained in a draw.
 * SetUP comes first, since it stores the level and the maximum that later painting depends on. For
 * a reveal, SetPreData and SetViewCardPackEffect prepare the face-down card, Show turns it, and
 * SetAddNum counts the copies up. Progress is the single place where the bar, its text, the
 * upgrade sign and the particle are drawn, for still and moving counts alike.
 */
#include "game/Scripts/Views/Cards/CardTileView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/Progression/Cards/CardData.h"

namespace vesk {
namespace {

/// A rarity of 0 shows two stars.
constexpr int kStarsOverRarity = 2;
/// How far above the rest of its sheet a card's copies are drawn while it lies face down.
constexpr int kCountOverSheet = 2;

}  // namespace

void CardTileView::Describe(Fields& f) {
  f("cardImage", _cardImage);
  f("level", _level);
  f("progressBar", _progressBar);
  f("progressCount", _progressCount);
  f("newObject", _newObject);
  f.Optional("button", _button);
  f("rarityImage", _rarityImage);
  f.Optional("rarityGlow", _rarityGlow);
  f("upgradableSign", _upgradableSign);
  f("rarityColors", _rarityColors);
  f("progressNegativeColor", _progressNegativeColor);
  f("progressActiveColor", _progressActiveColor);
  f("animator", _animator);
  f("whiteCanvasGroup", _whiteCanvasGroup);
  f.Optional("barParticle", _barParticle);
  f("upLevelup", _upLevelup);
  f("starObjs", _starObjs);
  f("barWidth", _barWidth);
  f.Check(!_rarityColors.empty(), "each rarity needs a colour");
}

void CardTileView::Woke() {
  if (_button) {
    _button->OnClick.Add(this, [this] {
      // A copy, because the action may set this tile up afresh.
      if (const auto onClick = _onClick) onClick();
    });
  }
}

void CardTileView::SetUP(const CardData& data, bool isShow, std::function<void()> onClick) {
  // Both levels are set before Progress runs, because it asks IsAtMax, which compares them.
  level = data.Level;
  _maxLevel = data.MaxLevel;
  _cardImage->SetSprite(data.Icon);
  Localizer::Localize(*_level, "lv", data.Level + 1);
  Progress(static_cast<float>(data.Progress), static_cast<float>(data.MaxProgress), data.IsUpgradable());
  // A rarity outside the list takes the first colour, which the check in Describe ensures is
  // there.
  const bool isKnownRarity = data.Rarity >= 0 && data.Rarity < std::ssize(_rarityColors);
  const Color rarityColor = _rarityColors[isKnownRarity ? static_cast<std::size_t>(data.Rarity) : 0];
  _rarityImage->SetColor(rarityColor);
  if (_rarityGlow) _rarityGlow->SetColor(rarityColor);
  _newObject->SetActive(data.IsNew);
  _whiteCanvasGroup->SetAlpha(isShow ? 0 : 1);
  // A rarity of 1 lights the first three stars, as 1 + 2 = 3, and turns the rest off. A sum beyond
  // the list lights them all.
  for (int i = 0; i < std::ssize(_starObjs); ++i) _starObjs[i]->SetActive(i < data.Rarity + kStarsOverRarity);
  _onClick = std::move(onClick);
  // Without an action the button is disabled, so a tile that is just for show does not react to
  // taps.
  if (_button) _button->SetInteractable(static_cast<bool>(_onClick));
}

void CardTileView::Progress(float progress, float maxProgress, bool isUpgradable) {
  // A maximum of 0 gives a full bar instead of a division by zero.
  float fill = maxProgress > 0 ? progress / maxProgress : 1;
  _progressBar->SetColor(isUpgradable ? _progressActiveColor : _progressNegativeColor);
  _upgradableSign->SetActive(isUpgradable);
  if (IsAtMax()) {
    fill = 1;
    _progressCount->SetText("MAX");
  } else {
    // CountUp passes fractions, and rounding down means a copy is counted only once it is
    // complete: 3.7 of 10 reads 3/10.
    _progressCount->SetText(Format("{0}/{1}", FloorToInt(progress), FloorToInt(maxProgress)));
  }
  _progressBar->SetFillAmount(fill);
  // The particle sits at the bar's end, so the fill must be set first. With a width of 220 and 5
  // of 10 copies it stands at 110.
  if (_barParticle) _barParticle->GetNode().SetAnchoredPosition({_progressBar->FillAmount() * _barWidth, 0});
}

void CardTileView::SetPreData(const CardData& data) {
  // Takes off the draw's first copy, but never goes below 0. A card with 10 of 10 copies shows
  // 9/10, and the upgrade sign is worked out again for that lower count, so it stays off.
  const int before = std::max(data.Progress - 1, 0);
  const bool isUpgradable = data.Level < data.MaxLevel && before >= data.MaxProgress;
  Progress(static_cast<float>(before), static_cast<float>(data.MaxProgress), isUpgradable);
}

void CardTileView::SetViewCardPackEffect() {
  _upLevelup->GetNode().SetActive(false);
  // The copies read through the back of the card, and over any card that flies past.
  Node& count = _progressCount->GetNode();
  // An existing canvas is reused, so repeating the effect does not add a second one.
  Canvas* canvas = count.Find<Canvas>();
  if (!canvas) canvas = &count.Add<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(SheetOrderOf(GetNode()) + kCountOverSheet);
  _animator->SetTrigger("white");
}

void CardTileView::Show() { _animator->SetTrigger("view"); }

void CardTileView::SetAddNum(const CardData& data, int num) {
  level = data.Level;
  _maxLevel = data.MaxLevel;
  _progress = data.Progress;
  _maxProgress = data.MaxProgress;
  // With 12 copies in the data and num at 5, this gives 7 gained. The step below moves the start
  // to 4 and the gain to 8, and 4 + 8 is again 12. With num at 0 the count runs from 0 up to all
  // the copies.
  int gained = _progress - num;
  int start = num;
  // The first copy of a card that was already owned came with this draw too.
  if (num > 0) {
    start = num - 1;
    ++gained;
  }
  _gained = gained;
  _upLevelup->GetNode().SetActive(gained > 0);
  _upLevelup->SetText("+0");
  if (_barParticle) _barParticle->Play();
  // An earlier count is stopped first, or two routines would write to the same labels.
  _countUp.Stop();
  _countUp = Run(CountUp(start, gained));
}

Routine CardTileView::CountUp(int start, int gained) {
  const auto maxProgress = static_cast<float>(_maxProgress);
  for (float t = 0; t < 1; t += Time::Delta()) {
    // The time in seconds doubles as the share done, so the count takes one second. With a start
    // of 4 and a gain of 8, half a second shows +4 and 8 copies.
    const float shown = t * static_cast<float>(gained);
    // Rounded up, so that a single copy reads +1 from the start.
    _upLevelup->SetText("+" + std::to_string(CeilToInt(shown)));
    const float progress = static_cast<float>(start) + shown;
    Progress(progress, maxProgress, !IsAtMax() && progress >= maxProgress);
    co_await NextFrame{};
  }
  FinishCountUp();
}

// Writes the exact end values from the fields SetAddNum stored, because the loop's last frame
// falls short of them. A negative gain reads +0.
void CardTileView::FinishCountUp() {
  _countUp.Stop();
  _upLevelup->SetText("+" + std::to_string(std::max(_gained, 0)));
  Progress(static_cast<float>(_progress), static_cast<float>(_maxProgress), _progress >= _maxProgress && !IsAtMax());
  if (_barParticle) _barParticle->Stop();
}

}  // namespace vesk
