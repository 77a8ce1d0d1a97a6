/// Brings the lives up to date on every tick of one ticker.
#pragma once

#include "framework/Util/TimeTicker.h"

namespace vesk {

class LifeRecoveringStateUpdater : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override { TimeTicker::OnTick().Add(this, &LifeRecoveringStateUpdater::OnTick); }
  void Disabled() override { TimeTicker::OnTick().Remove(this, &LifeRecoveringStateUpdater::OnTick); }
  void OnTick(const IntValueScriptable& id);

  Ref<IntValueScriptable> _tickerID;
};

}  // namespace vesk
