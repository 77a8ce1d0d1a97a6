#include "game/CloudSave/SpareCopyAnswer.h"

#include "engine/assets/Fields.h"
#include "framework/CloudSave/SaveNotice.h"
#include "game/CloudSave/CloudLoad.h"
#include "game/CloudSave/WQCloudData.h"

namespace vesk {

void SpareCopyAnswer::Describe(Fields& f) { f("notice", _notice); }

void SpareCopyAnswer::Woke() {
  _notice->OnRestoreChosen.Add(this, &SpareCopyAnswer::Restore);
  _notice->OnPlayOnChosen.Add(this, &SpareCopyAnswer::PlayOn);
}

// The restore is pending already, so a run that ends first finishes it at the next launch.
void SpareCopyAnswer::Restore() { CloudLoad::Instance()->Login(); }

// Key by key, the cloud would keep whatever of its newer values this copy did not happen to save again.
void SpareCopyAnswer::PlayOn() { WQCloudData::Instance().AllSave(); }

}  // namespace vesk
