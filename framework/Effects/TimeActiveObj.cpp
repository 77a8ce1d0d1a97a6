/*
 * Hides the listed nodes, then switches each on once the time since enabling reaches its viewTime.
 * Reveal calls ShowDue on each frame until a pass finds nothing hidden. Disabling stops that
 * routine and hides the nodes again, so the next enabling starts from the beginning.
 */
#include "framework/Effects/TimeActiveObj.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace vesk {

void TimeActiveObj::TimeActiveSetting::Describe(Fields& f) {
  f("obj", obj);
  f("viewTime", viewTime);
}

void TimeActiveObj::Describe(Fields& f) { f("settings", _settings); }

void TimeActiveObj::Disabled() {
  StopRoutines();
  HideAll();
}

void TimeActiveObj::HideAll() {
  for (const TimeActiveSetting& setting : _settings) {
    if (setting.obj) setting.obj->SetActive(false);
  }
}

Routine TimeActiveObj::Reveal() {
  for (float time = 0; ShowDue(time); time += Time::Delta()) co_await NextFrame{};
}

bool TimeActiveObj::ShowDue(float time) {
  bool anyWasHidden = false;
  for (const TimeActiveSetting& setting : _settings) {
    if (!setting.obj || setting.obj->IsActive()) continue;
    anyWasHidden = true;
    if (setting.viewTime <= time) setting.obj->SetActive(true);
  }
  // A node shown in this very pass still counts as hidden, so Reveal ends one frame after the last
  // node appears.
  return anyWasHidden;
}

}  // namespace vesk
