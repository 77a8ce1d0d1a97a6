/// A test in a run that has the game's models and tables, and nothing else.
#pragma once

#include "framework/Architecture/Models/Models.h"
#include "platform/Clock.h"
#include "tests/support/EngineTest.h"

namespace vesk {

class ModelsTest : public EngineTest {
 protected:
  ModelsTest() { LoadModels(); }

  /// Quits, which saves every model, and loads them again.
  void RelaunchModels() {
    Relaunch();
    LoadModels();
  }

  void LoadModels() {
    LoadScene(R"(<node name="tables"><MasterData masterDataList="MasterDataList"/></node>
                 <node name="models"><Models modelLists="models/lists/framework models/lists/game"/></node>)");
  }

  static void MoveClock(TimeSpan span) { Platform().clock->Advance(span.Ticks()); }
};

}  // namespace vesk
