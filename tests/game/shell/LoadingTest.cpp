/*
 * Checks the loading bar: how long it holds back the game scene, and how a flash behaves while the
 * bar is held.
 */
#include "engine/render/Image.h"
#include "game/Scripts/Loading/LoadSceneScript.h"
#include "game/Scripts/UIs/Widgets/ProgressUI.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

class LoadingTest : public EngineTest {
 protected:
  static bool IsLoading() { return World::Get().FindFirst<LoadSceneScript>() != nullptr; }
};

TEST_F(LoadingTest, TheGameSceneWaitsForTheBarsTimetable) {
  Relaunch("LoadingScene");
  const auto& bar = At<ProgressUI>("loading/bar");
  Wait(1);
  EXPECT_NEAR(bar.FillAmount(), 0.1, 0.01);
  Wait(0.8);
  EXPECT_NEAR(bar.FillAmount(), 0.3, 0.02);
  Wait(1.7);
  EXPECT_TRUE(IsLoading());
  Wait(0.15);
  EXPECT_FALSE(IsLoading());
}

TEST_F(LoadingTest, TheFillOfAFlashStandsStillWhileTheBarIsHeld) {
  LoadScene(R"(<node name="bar"><Image amount="0" color="#0000ff"/><ProgressUI innerBar="."/></node>)");
  Frames();
  auto& bar = At<ProgressUI>("bar");
  bar.isRun = false;
  // While isRun is false, neither amount nor colour may move; once released, the flash reaches its
  // 0.8 within 0.3 s.
  bar.Flash({1, 0, 0, 1}, 0.8F);
  Wait(1);
  EXPECT_EQ(bar.FillAmount(), 0);
  EXPECT_EQ(At<Image>("bar").GetColor(), bar.DefaultColor);
  bar.isRun = true;
  Wait(0.3);
  EXPECT_EQ(bar.FillAmount(), 0.8F);
}

}  // namespace

}  // namespace vesk
