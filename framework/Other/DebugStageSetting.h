/// A developer's switches for picking a stage and a date. The game itself honours none of them.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/Models/ScriptableModelBase.h"
#include "framework/Events/GameEvent.h"

namespace vesk {

class DebugStageSetting : public ScriptableModelBase {
 public:
  /// The device's clock, whatever the debug date says.
  static DateTime DebugNowTime() { return DateTime::Now(); }

  void Describe(Fields& f) override;

  /// The debug date. A part beyond its range rolls over into the next larger one.
  DateTime DebugNowTimeP() const;
  /// Sets the debug date to now.
  void SetDebugTime();

  bool IsDebugStage() const { return isDebug && isStageDebug && DebugStage > 0; }

  bool isDebug = false;
  bool isStageDebug = false;
  GameMode mode = GameMode::Normal;
  int DebugStage = 0;
  bool isHideBoss = false;
  bool isHideBonus = false;
  bool isNonRCOrder = false;
  bool isNonRC = false;
  bool isDebugTime = false;
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minus = 0;  ///< Minutes.
  std::string dateTimeDebug;

 private:
  void Loaded() override { ShowDebugTime(); }
  void ShowDebugTime();

  Ref<DebugStageSetting> _debugStageSetting;
};

}  // namespace vesk
