#include "game/CloudSave/RestoreFromNotice.h"

#include "engine/assets/Fields.h"
#include "framework/CloudSave/SaveNotice.h"
#include "game/CloudSave/CloudLoad.h"

namespace vesk {

void RestoreFromNotice::Describe(Fields& f) { f("notice", _notice); }

void RestoreFromNotice::Woke() { _notice->OnRestoreChosen.Add(this, &RestoreFromNotice::Restore); }

// The restore is pending already, so a run that ends first finishes it at the next launch.
void RestoreFromNotice::Restore() { CloudLoad::Instance()->Login(); }

}  // namespace vesk
