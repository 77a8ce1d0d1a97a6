/*
 * Paints one rune from its data. `SetUp` sets the icon, the count and the state in turn, and
 * `SetRuneState` decides the colours and whether the count and the mark are seen. Which links are
 * shown is a separate matter, left to `SetLineVisible`. A tap runs whatever `OnClick` holds at
 * that moment.
 */
#include "game/Scripts/Views/Runes/RuneView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace vesk {

void RuneView::Describe(Fields& f) {
  f("runeImage", _runeImage);
  f("backgroundImage", _backgroundImage);
  f("iconLook", _iconLook);
  f("materialLocked", _materialLocked);
  f("materialUnlocked", _materialUnlocked);
  f("colorLocked", _colorLocked);
  f("colorUnlocked", _colorUnlocked);
  f("colorCompleted", _colorCompleted);
  f("runeButton", _runeButton);
  f("leftLine", _leftLine);
  f("centerLine", _centerLine);
  f("rightLine", _rightLine);
  f("lineColorLocked", _lineColorLocked);
  f("countText", _countText);
  f.Optional("countPlate", _countPlate);
  f.Optional("completeMark", _completeMark);
}

void RuneView::Woke() {
  _runeButton->OnClick.Add(this, [this] {
    // A copy, because the action may set this view up afresh.
    if (const auto onClick = OnClick) onClick();
  });
}

void RuneView::SetUp(const RuneData& data) {
  SetRuneImage(data.Icon());
  SetRuneCount(data.Level, data.MaxLevel());
  SetRuneState(data.State);
}

// Sets each part anew for any state, so a view can go from one state to another in any order.
// Locked hides the count and its plate; only Completed shows the mark.
void RuneView::SetRuneState(RuneState state) {
  const bool isLocked = state == RuneState::Locked;
  _backgroundImage->SetColor(isLocked                        ? _colorLocked
                             : state == RuneState::Completed ? _colorCompleted
                                                             : _colorUnlocked);
  _iconLook->SetGrey(isLocked);
  // Both of these are plain tints, in spite of their names.
  _iconLook->SetColor(isLocked ? _materialLocked : _materialUnlocked);
  _countText->GetNode().SetActive(!isLocked);
  if (_countPlate) _countPlate->SetActive(!isLocked);
  if (_completeMark) _completeMark->SetActive(state == RuneState::Completed);
  for (const Ref<Node>& line : {_leftLine, _centerLine, _rightLine}) {
    // Hidden links are tinted too, so they have the right colour when `SetLineVisible` shows them
    // later. A link without an image is passed over.
    if (Image* image = line->Find<Image>()) image->SetColor(isLocked ? _lineColorLocked : Color{});
  }
}

// Level 2 of 5 reads "2/5". The text is set even while a locked rune hides it.
void RuneView::SetRuneCount(int count, int limit) { _countText->SetText(Format("{0}/{1}", count, limit)); }

void RuneView::SetLineVisible(bool left, bool center, bool right) {
  _leftLine->SetActive(left);
  _centerLine->SetActive(center);
  _rightLine->SetActive(right);
}

void RuneView::SetRuneImage(const Sprite& sprite) { _runeImage->SetSprite(sprite); }

void RuneView::SetRuneButton(bool interactable) { _runeButton->SetInteractable(interactable); }

void RuneViewHorizontalLine::Describe(Fields& f) {
  f("Left", Left);
  f("Center", Center);
  f("Right", Right);
}

}  // namespace vesk
