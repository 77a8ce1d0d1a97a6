/*
 * Sets the bottom padding of registered safe areas from the no-ad state and the width of the
 * window. Areas are fitted as they are added, and all of them again when the no-ad state changes
 * or a banner is shown. One controller per run is current, either one that woke in a scene or one
 * made on demand.
 */
#include "game/NoAd/NoAdSafeAreaController.h"

#include "engine/Engine.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/Ad/AdCallBacks.h"
#include "game/NoAd/NoAdState.h"
#include "game/Scripts/UIs/Widgets/SafeArea.h"
#include "platform/Window.h"

namespace vesk {
namespace {

constexpr float kPhoneBannerWidth = 320;
constexpr float kTabletBannerWidth = 728;

struct Current {
  Ref<NoAdSafeAreaController> controller;
};

}  // namespace

NoAdSafeAreaController& NoAdSafeAreaController::Instance() {
  Ref<NoAdSafeAreaController>& controller = PerRun<Current>().controller;
  if (!controller) controller = World::Get().Root().AddChild("NoAdSafeAreaController").Add<NoAdSafeAreaController>();
  return *controller;
}

void NoAdSafeAreaController::Woke() {
  // The first to wake stays current; a later one does not displace it.
  if (!PerRun<Current>().controller) PerRun<Current>().controller = this;
}

void NoAdSafeAreaController::Destroyed() {
  // A controller that never became current must not clear the reference to the one that is.
  if (PerRun<Current>().controller.Get() == this) PerRun<Current>().controller = {};
}

// Heard for as long as it lives.
void NoAdSafeAreaController::Started() {
  OnValueChanged();
  NoAdState::OnValueChanged().Add(this, &NoAdSafeAreaController::OnNoAdChanged);
  AdCallBacks::Banner().OnShown.Add(this, &NoAdSafeAreaController::OnValueChanged);
}

void NoAdSafeAreaController::OnValueChanged() {
  const bool hasBanner = !NoAdState::IsNoAd();
  for (const Ref<SafeArea>& safeArea : safeAreaList) {
    // The list keeps the references of areas that have since been destroyed, so they are skipped
    // here.
    if (safeArea) Adjust(*safeArea, hasBanner);
  }
}

void NoAdSafeAreaController::AddSafeArea(SafeArea& safeArea) {
  safeArea.SetAutoAdjust(true);
  safeAreaList.emplace_back(&safeArea);
  paddingList.push_back(safeArea.PadBottom);
  Adjust(safeArea, !NoAdState::IsNoAd());
}

void NoAdSafeAreaController::Adjust(SafeArea& safeArea) { Adjust(safeArea, !NoAdState::IsNoAd()); }

void NoAdSafeAreaController::Adjust(SafeArea& safeArea, bool hasBanner) {
  // Replaces the padding instead of adding to it, so repeated calls do not pile up.
  safeArea.PadBottom = BannerPadding(hasBanner);
  safeArea.Adjust();
}

bool NoAdSafeAreaController::IsTablet() { return SafeArea::IsTablet(); }

float NoAdSafeAreaController::BannerPadding(bool hasBanner) {
  if (!hasBanner) return 0;
  const auto width = static_cast<float>(Platform().window->Size().width);
  // A phone window 1080 wide gives 1080 / 320 * 50 = 168.75; a tablet window 1456 wide gives 1456
  // / 728 * 90 = 180.
  return IsTablet() ? width / kTabletBannerWidth * BANNER_SIZE_TABLET : width / kPhoneBannerWidth * BANNER_SIZE_PHONE;
}

}  // namespace vesk
