/*
 * Compares ticker ids by value and not by object, then has ModelLifeState count the lives that
 * time has restored.
 */
#include "framework/Life/LifeRecoveringStateUpdater.h"

#include "framework/Life/ModelLifeState.h"

namespace vesk {

void LifeRecoveringStateUpdater::Describe(Fields& f) { f("tickerID", _tickerID); }

void LifeRecoveringStateUpdater::OnTick(const IntValueScriptable& id) {
  if (id.Value == _tickerID->Value) GetModel<ModelLifeState>().UpdateLifeRecoveringState();
}

}  // namespace vesk
