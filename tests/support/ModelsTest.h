/// A test in a run that has the game's models and tables, and nothing else.
#pragma once

#include <span>
#include <string_view>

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

/// A text that an earlier run saved, what reads it back (`IsDamage<Record>`, which names the record), and whether
/// that reading must take it for damage.
struct DamageCase {
  bool (*isDamage)(std::string_view);
  std::string_view stored;
  bool expected;
};

/// Reads each case's text; a case that reads otherwise than it says fails with its text, and with the line that
/// fed in its table.
/// (The caller's file and line come from the compilers' own builtins: the library's `std::source_location` is not
/// there for every compiler that builds the game.)
inline void ExpectDamage(std::span<const DamageCase> cases, const char* file = __builtin_FILE(),
                         int line = __builtin_LINE()) {
  const testing::ScopedTrace trace(file, line, "the table of cases");
  for (const auto& [isDamage, stored, expected] : cases) EXPECT_EQ(isDamage(stored), expected) << stored;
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
