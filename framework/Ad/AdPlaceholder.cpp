/*
 * Shows a countdown in place of an ad and reports whether it was watched to the end. Waking
 * registers the screen with the platform's ads and app-open ads. `Present` stores the callback and
 * starts the countdown, `LateStep` runs it down, and `Leave` hides the screen and calls back. The
 * stored callback also marks a show as in progress.
 */
#include "framework/Ad/AdPlaceholder.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/AppOpenAds.h"

namespace vesk {

void AdPlaceholder::Describe(Fields& f) {
  f("screen", _screen);
  f("closeButton", _closeButton);
  f("countdown", _countdown);
  f("progress", _progress);
  f("whileCounting", _whileCounting);
  f("whenWatched", _whenWatched);
  f("rewardedOnly", _rewardedOnly);
  f("seconds", _seconds);
  // `Redraw` divides by it.
  f.Check(_seconds > 0, "seconds must be above 0");
}

void AdPlaceholder::Woke() {
  if (!CheckInstance()) return;
  GetNode().KeepAcrossScenes();
  _closeButton->OnClick.Add(this, &AdPlaceholder::Leave);
  Platform().ads->SetScreen(this);
  Platform().appOpenAds->SetScreen(this);
}

void AdPlaceholder::Destroyed() {
  // Any other copy leaves the registered screen in place when it goes.
  if (Instance() != this) return;
  Platform().ads->SetScreen(nullptr);
  Platform().appOpenAds->SetScreen(nullptr);
}

void AdPlaceholder::Present(platform::AdFormat format, std::function<void(bool)> left) {
  _left = std::move(left);
  _isRewarded = format == platform::AdFormat::Rewarded;
  _secondsLeft = _seconds;
  HoldTime();
  for (const auto& node : _rewardedOnly) node->SetActive(_isRewarded);
  Redraw();
  _screen->SetActive(true);
}

void AdPlaceholder::LateStep() {
  if (!_left) return;
  HoldTime();
  // Comes after `HoldTime`, so the game stays frozen until the player leaves, not just until the
  // countdown ends.
  if (IsWatched()) return;
  _secondsLeft -= Time::RealDelta();
  Redraw();
}

/// Repeated every frame, so that a speed which the game chooses meanwhile waits for the end as well.
void AdPlaceholder::HoldTime() {
  // Later calls find the 0 set below, which must not replace the saved speed. If the game stood
  // still from the start, 0 is what `Leave` restores.
  if (Time::Scale() > 0) _heldTimeScale = Time::Scale();
  Time::SetScale(0);
}

void AdPlaceholder::Redraw() {
  // Rounded up, so that three seconds read 3, 2, 1 for a second each.
  _countdown->SetText(ToText(std::ceil(_secondsLeft)));
  _progress->SetFillAmount(_secondsLeft / _seconds);
  for (const auto& node : _whileCounting) node->SetActive(!IsWatched());
  for (const auto& node : _whenWatched) node->SetActive(IsWatched());
  _closeButton->SetInteractable(_isRewarded || IsWatched());
}

void AdPlaceholder::Leave() {
  _screen->SetActive(false);
  Time::SetScale(std::exchange(_heldTimeScale, 0));
  // The callback is taken out before it is called and the speed is already restored, so it may
  // present the next ad at once.
  std::exchange(_left, nullptr)(IsWatched());
}

}  // namespace vesk
