#include "framework/Util/TimeTicker.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace vesk {
namespace {

struct Ticks : Signal<const IntValueScriptable&> {};

}  // namespace

void IntValueScriptable::Describe(Fields& f) { f("Value", Value); }

Signal<const IntValueScriptable&>& TimeTicker::OnTick() { return PerRun<Ticks>(); }

void TimeTicker::Describe(Fields& f) {
  f("iD", _iD);
  f("tickSpanMS", _tickSpanMS);
}

void TimeTicker::Step() {
  const float span = _tickSpanMS / 1000;
  _time += Time::Delta();
  if (_time < span) return;
  // One tick a frame at most: a surplus is worked off over the next frames.
  _time -= span;
  OnTick().Raise(*_iD);
}

}  // namespace vesk
