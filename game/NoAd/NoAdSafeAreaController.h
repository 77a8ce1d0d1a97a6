/// Keeps room at the foot of the safe areas that it holds for the banner, while the ads are on, and gives it back once
/// they are off. The scene decides which safe areas it holds.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class SafeArea;

class NoAdSafeAreaController : public Component {
 public:
  /// The banner's height on a 320 wide phone banner and on a 728 wide tablet banner.
  static constexpr float BANNER_SIZE_PHONE = 50;
  static constexpr float BANNER_SIZE_TABLET = 90;

  /// Made on a node of its own where there is none.
  static NoAdSafeAreaController& Instance();

  void AddSafeArea(SafeArea& safeArea);
  void Adjust(SafeArea& safeArea);
  void Adjust(SafeArea& safeArea, bool hasBanner);
  void OnValueChanged();
  static bool IsTablet();
  /// The banner's height stretched to the screen's width, in pixels; 0 without a banner.
  static float BannerPadding(bool hasBanner);

 private:
  void Woke() override;
  void Destroyed() override;
  void Started() override;
  void OnNoAdChanged(bool) { OnValueChanged(); }

  std::vector<Ref<SafeArea>> safeAreaList;
  /// The padding that each had when it was added.
  std::vector<float> paddingList;
};

}  // namespace vesk
