/// The real game, for a player who is past the tutorials. Prices are read from the tables, which may be retuned.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Progression/CurrentRank.h"
#include "tests/support/OffersShown.h"
#include "tools/playtest/Player.h"

namespace vesk {

class ProgressionTest : public testing::Test {
 protected:
  static constexpr int kManyBattles = 20;

  void TearDown() override { EXPECT_EQ(session.Faults(), 0); }

  void Launch(int battles = kManyBattles) {
    for (const char* key : {"GDPR_OK", "CheckOpening", "IsTutorialBattle", "IsTutorialEnded"}) {
      session.Plant(platform::Store::Preferences, key, "1");
    }
    session.Plant(platform::Store::SaveFile, "USER_PROPERTY",
                  R"({"LevelDatas": {"-9999": {"LevelID": "-9999", "StartCount": )" + std::to_string(battles) + "}}}");
    PlantOffersShown(session);
    session.Relaunch();
    you.Until("battle-button");
  }

  /// Comes from the battle screen, so that the tab is built afresh.
  void Open(const std::string& subtab) {
    for (const std::string& tab : {std::string("tab-battle"), std::string("tab-upgrade"), subtab}) {
      if (you.IsReady(tab)) you.Tap(tab);
    }
  }

  /// Counts in `heard` how often the bus carries `name`.
  void Listen(const std::string& name) {
    Ev::EventManager::StartListening(name, PlayModeManager::Instance().Get(), [this, name] { ++heard[name]; });
  }

  bool Shows(std::string_view path) const { return session.Look().Find(path) != nullptr; }

  static ModelWalletDouble& Wallet() { return GetModel<ModelWalletDouble>(); }
  static void SetCash(double cash) { Wallet().SetCount(PlayModeManager::GetCurrencyKindDouble(), cash); }
  static double Cash() { return PlayModeManager::GetCash(); }
  static PlayerDeckData& Deck() { return PlayModeManager::GetPlayerDeckData(); }
  static LevelOfStageData& Stage() { return PlayModeManager::GetLevelOfStageData(); }
  static const UpgradeParameterInfo& Prices() { return *CurrentRank().UpgradeParameterInfo; }

  std::map<std::string, int> heard;
  PlaySession session;
  Player you{session};
};

}  // namespace vesk
