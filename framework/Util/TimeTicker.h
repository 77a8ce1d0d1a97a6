/// Raises a run-wide tick at a steady pace of scaled time. A listener tells tickers apart by their id's `Value`.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class IntValueScriptable : public Asset {
 public:
  void Describe(Fields& f) override;

  int Value = 0;
};

class TimeTicker : public Component {
 public:
  static Signal<const IntValueScriptable&>& OnTick();

  void Describe(Fields& f) override;

 private:
  void Step() override;

  Ref<IntValueScriptable> _iD;
  float _tickSpanMS = 500;
  float _time = 0;
};

}  // namespace vesk
