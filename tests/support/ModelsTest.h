/// A test in a run that has the game's models and tables, and nothing else.
#pragma once

#include "framework/Architecture/Models/Models.h"
#include "platform/Clock.h"
#include "platform/Storage.h"
#include "tests/support/EngineTest.h"

namespace vesk {

/// Whether a saved record that reads as `stored` counts as damage.
template <class Record>
bool IsDamage(std::string_view stored) {
  Record record;
  try {
    FromJson(stored, record);
    return false;
  } catch (const DataError&) {
    return true;
  }
}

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

  /// Leaves `json` under `key` of the save file, or of another store, as an earlier run would have, and launches.
  /// Whether `read` then takes it for damage; the next frame falls back on the spare copy, whose models are then
  /// loaded.
  template <class Read>
  bool IsDamageTo(Read read, std::string_view key, std::string_view json,
                  platform::Store store = platform::Store::SaveFile) {
    Platform().storage->Set(store, key, std::string(json));
    Frames();
    KillAndLaunch();
    LoadModels();
    if (!Platform().storage->NeedsRecovery()) read();
    const bool isDamage = Platform().storage->NeedsRecovery();
    Frames();
    if (isDamage) LoadModels();
    return isDamage;
  }
};

}  // namespace vesk
