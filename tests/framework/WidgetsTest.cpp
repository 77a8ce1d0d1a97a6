/*
 * Checks interface pieces in a scene loaded after the first, then the review prompt and the
 * development log. Widget tests change a model or a platform service and read the label or panel
 * that should follow.
 */
#include "engine/ui/Label.h"
#include "framework/Architecture/Models/Wallet/ModelWallet.h"
#include "framework/InAppReview/InAppReview.h"
#include "framework/Log/ED.h"
#include "framework/UI/CashStackView.h"
#include "framework/UI/CurrencyItemView.h"
#include "platform/Reachability.h"
#include "platform/ReviewPrompt.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

/// A scene that follows the first one, with the long-lived managers still there.
class Widgets : public EngineTest {
 protected:
  // The first scene gets a frame before it is replaced, so its managers have started when the
  // nodes under test arrive.
  void Launch(const std::string& nodes = "") {
    Relaunch("LoadingScene");
    Frames();
    LoadScene(R"(<node template="managers/scene-services"/>)" + nodes);
    Frames();
  }

  const std::string& Shown() { return At<Label>("view").Text(); }
};

TEST_F(Widgets, ACounterFollowsItsOwnCurrencyUntilToldToStop) {
  Launch(R"(<node name="view"><Image/><Label/>
              <CurrencyItemView itemIcon="." itemCount="." ItemKind="Coin" autoChange="true"/>
            </node>)");
  auto& wallet = GetModel<ModelWallet>();
  wallet.Add(CurrencyKind::Coin, 25);
  wallet.Add(CurrencyKind::MergeCash, 3);
  EXPECT_EQ(Shown(), "25");

  // The counter already follows the wallet through autoChange. Switching it on again must not
  // subscribe twice, or the single switch-off would leave one handler and show 26.
  At<CurrencyItemView>("view").SetAuto(true);
  At<CurrencyItemView>("view").SetAuto(false);
  wallet.Add(CurrencyKind::Coin, 1);
  EXPECT_EQ(Shown(), "25");
}

TEST_F(Widgets, AnAmountCountsUpFromNothingWhenItIsShown) {
  Launch(
      R"(<node name="view" active="false"><Label/><CashStackView cashText="."/><CountUpCash cashStackView="."/></node>)");
  // The amount is set while the node is inactive. Showing it starts from 0, and a quarter second
  // gives 750 of 1500, so the count takes half a second.
  At<CashStackView>("view").SetCash(1500);
  At("view").SetActive(true);
  EXPECT_EQ(Shown(), "0");
  Frames(1, 0.25F);
  EXPECT_EQ(Shown(), "750");
  Frames(1, 0.25F);
  EXPECT_EQ(Shown(), "1.5K");
}

TEST_F(Widgets, TheNetworkNoticeFollowsTheNetworkInLaterScenes) {
  Launch();
  // The failing mode comes first, so the second pass proves that an open panel closes again.
  for (const auto mode : {platform::ServiceMode::Fail, platform::ServiceMode::Ok}) {
    Platform().reachability->SetMode(mode);
    Wait(0.1);
    EXPECT_EQ(At("network/panel").IsActiveInTree(), mode == platform::ServiceMode::Fail);
  }
}

struct CountedPrompt : platform::ReviewPrompt {
  explicit CountedPrompt(int& launches) : launches(launches) {}

  void RequestFlow(std::function<void(bool)> done) override { done(true); }
  void LaunchFlow(std::function<void()>) override { ++launches; }

  // Refers to the test's own counter, so the count outlives each prompt that a new launch
  // replaces. That counter must outlive the prompt.
  int& launches;
};

TEST_F(Widgets, TheReviewPromptComesOnceAnInstallationUnlessForced) {
  int launches = 0;
  // The second run is a fresh launch with a new prompt, yet the count stays at 1: having asked is
  // remembered across launches as well as within one.
  for (int run = 0; run < 2; ++run) {
    Launch();
    Platform().reviewPrompt = std::make_unique<CountedPrompt>(launches);
    InAppReview::Show();
    InAppReview::Show();
    Frames();
    EXPECT_EQ(launches, 1);
  }
  InAppReview::ForceShow();
  EXPECT_EQ(launches, 2);
}

using DevelopmentLog = EngineTest;

TEST_F(DevelopmentLog, OnlyOneKindOfErrorReachesARelease) {
  bool wasMade = false;
  // The message is passed as a function, so a release does not even build it. LogError2 takes the
  // text itself and writes in both kinds of build.
  QZ::ED::LogError([&wasMade] {
    wasMade = true;
    return "dropped";
  });
  EXPECT_EQ(wasMade, QZ::kDevelopmentBuild);
  QZ::ED::LogError2("kept");
  EXPECT_EQ(LogText(), QZ::kDevelopmentBuild ? "[Error] dropped\n[Error] kept\n" : "[Error] kept\n");
}

}  // namespace
}  // namespace vesk
