/// Shows an interstitial when the player closes a battle's result, once the story has come far enough, the game has
/// run long enough and the last ad is far enough behind. The first one ever closed opens the no-ad offer once.
#pragma once

#include <string>

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

struct GameEvent;

class InterstitialTrigger : public Component {
 public:
  static constexpr char kViewedKey[] = "IsInterstitialViewed";

  /// Whether an interstitial has ever been closed on this device. It is never copied to the cloud.
  static bool IsViewed();
  static void SetIsViewed(bool isViewed);
  /// Raised when the first interstitial ever has been closed.
  static Signal<>& onInterstitialView() { return PerRun<Static>().onInterstitialView; }

  /// Runs the rules, and asks for an interstitial when all of them allow one.
  void ShowInterstitial();

  /// Whether the classic story has come as far as interstitials start. Also what the no-ad button asks.
  static bool IsStoryFarEnough();

 private:
  struct Static {
    Signal<> onInterstitialView;
  };

  void Enabled() override;
  void Disabled() override;

  void OnEvent(const GameEvent& event);
  void OnReceivedReward(const std::string& rewardName, int rewardCount);
  void OnClosed();
  static void OpenNoAdOffer();

  /// No spacing applies until an ad has been seen in this run.
  bool isFirst = true;
  /// The play clock at the last request or close of an interstitial, or at the last rewarded reward.
  double lastAdTime = 0;
};

}  // namespace vesk
