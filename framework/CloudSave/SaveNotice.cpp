#include "framework/CloudSave/SaveNotice.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "framework/Localize/Localizer.h"
#include "platform/Storage.h"

namespace vesk {

void SaveNotice::Describe(Fields& f) {
  f("popUp", _popUp);
  f("message", _message);
  f.Required("restoredFromSpare", _restoredFromSpare);
  f.Required("startedFresh", _startedFresh);
  f.Required("writeFailed", _writeFailed);
}

void SaveNotice::Woke() { GetNode().KeepAcrossScenes(); }

void SaveNotice::Step() {
  if (_popUp->GetNode().IsActive()) return;
  const std::optional<platform::StorageNotice> notice = Platform().storage->TakeNotice();
  if (!notice) return;

  _popUp->Open();
  switch (*notice) {
    case platform::StorageNotice::RestoredFromSpare: return Localizer::Localize(*_message, _restoredFromSpare);
    case platform::StorageNotice::StartedFresh: return Localizer::Localize(*_message, _startedFresh);
    case platform::StorageNotice::WriteFailed: return Localizer::Localize(*_message, _writeFailed);
  }
}

}  // namespace vesk
