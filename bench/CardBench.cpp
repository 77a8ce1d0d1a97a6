/// The Card tab under the software renderer at 540x960, with every card owned: the frame that opens the tab, and the
/// frames of a ten-draw's reveal. A 60 Hz frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "bench/Crowd.h"
#include "engine/scene/World.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "game/Scripts/MasterDatas/Cards/CardListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Progression/Cards/CardGachaManager.h"
#include "game/Scripts/UIs/Shell/References.h"
#include "game/Scripts/UIs/Shell/ScreenNames.h"
#include "game/Scripts/UIs/Tabs/TabGroup.h"

namespace vesk {
namespace {

/// The frames of one ten-draw's reveal that are measured, from the draw on.
constexpr int kRevealFrames = 120;

/// The game scene of a veteran who owns every card, with gems for a draw whenever one is wanted.
class CardCollection {
 public:
  CardCollection() {
    for (const char* flag : {"GDPR_OK", "CheckOpening", "IsTutorialBattle", "IsTutorialEnded", "IsTutorialUpgradeEnded",
                             "FirstGachaBadgeAlreadyOpen"}) {
      Preferences::SetInt(flag, 1);
    }
    Preferences::SetInt("GDPR_OK", 0);
    _run.Frames(crowd::kLoadingFrames, Engine::Drawing::Skip);
    for (int battle = 0; battle < 40; ++battle) GetModel<ModelUserProperty>().Data.AddStartCount("bench");
    auto& owned = GetModel<ModelOwnedCards>().Data.OwnedCards;
    int level = 0;
    for (const auto& rarity : GetData<CardListInfo>().CardInfosWithRarity) {
      for (const Ref<CardInfo>& card : rarity.Cards) {
        OwnedCardData& record = owned[card->ID];
        record.ID = card->ID;
        record.Lv = level++ % CardInfo::MaxLevel;
      }
    }
    _run.Frames(2, Engine::Drawing::Draw);
  }

  static void ShowTab(int tab) { References::Instance()->FooterTabs().OnValueChanged(tab); }

  void Frames(int count) { _run.Frames(count, Engine::Drawing::Draw); }

 private:
  BenchRun _run{"LoadingScene"};
};

/// The frame in which the tab opens and lays out the whole collection, then the tab left again (not timed).
void OpenTheCardTab(benchmark::State& state) {
  CardCollection game;
  for ([[maybe_unused]] auto iteration : state) {
    CardCollection::ShowTab(FooterTab::kCard);
    game.Frames(1);
    state.PauseTiming();
    CardCollection::ShowTab(FooterTab::kBattle);
    game.Frames(2);
    state.ResumeTiming();
  }
}
BENCHMARK(OpenTheCardTab)->Unit(benchmark::kMillisecond)->Iterations(60);

/// Each frame of a ten-draw's reveal, the draw itself among them; the result is closed between draws (not timed).
void FrameOfATenDrawReveal(benchmark::State& state) {
  CardCollection game;
  CardCollection::ShowTab(FooterTab::kCard);
  game.Frames(30);
  auto& drawing = *World::Get().FindFirst<CardGachaManager>();
  int frame = kRevealFrames;
  for ([[maybe_unused]] auto iteration : state) {
    if (frame == kRevealFrames) {
      state.PauseTiming();
      PopUpManager::Instance()->Close(PopUpKey::GACHA_RESULT);
      game.Frames(30);
      GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::Gem, GameConstant::Get().NeedGemToBuyCard10);
      frame = 0;
      state.ResumeTiming();
      drawing.Gacha10();
    }
    game.Frames(1);
    ++frame;
  }
}
BENCHMARK(FrameOfATenDrawReveal)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace vesk
