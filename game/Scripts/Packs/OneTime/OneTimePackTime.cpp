/*
 * Keeps the window's end time in per-run state backed by the cloud save, where MinValue means that
 * it was never opened.
 */
#include "game/Scripts/Packs/OneTime/OneTimePackTime.h"

#include "engine/core/PerRun.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DTTM.h"

namespace vesk {

OneTimePackTime::Window& OneTimePackTime::State() { return PerRun<Window>(); }

void OneTimePackTime::ReadOnce() {
  Window& window = State();
  if (window.isInited) return;
  window.endTime = CloudData::Instance().Load(kSaveKey, DateTime::MinValue());
  window.isInited = true;
}

void OneTimePackTime::Activate() {
  Window& window = State();
  window.endTime = CloudData::Instance().Load(kSaveKey, DateTime::MinValue());
  window.isInited = true;
  // A saved end time, even one long past, stops here, so the window cannot be opened twice.
  if (window.endTime > DateTime::MinValue()) return;
  window.endTime = DTTM::Now().AddHours(GameConstant::Get().OneTimePackHour);
  CloudData::Instance().Save(kSaveKey, window.endTime);
  window.onActivated.Raise();
}

bool OneTimePackTime::IsActive() {
  ReadOnce();
  // An unopened window ends at MinValue, so this is false for it.
  return DTTM::Now() <= State().endTime;
}

bool OneTimePackTime::IsAlreadyInited() { return State().endTime > DateTime::MinValue(); }

// The flag is tested first because IsActive would itself read the save.
bool OneTimePackTime::IsTimeOver() { return State().isInited && IsAlreadyInited() && !IsActive(); }

// Negative once the window is over.
TimeSpan OneTimePackTime::RemainingTime() { return State().endTime - DTTM::Now(); }

}  // namespace vesk
