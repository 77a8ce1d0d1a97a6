/*
 * Polls the storage for a notice on each step and shows it in a pop-up, one at a time. The
 * player's choice is remembered in a flag that `Answer` reads to pick the signal to raise. The
 * hold on cloud writes is a stored preference, so a question left unanswered by one run is asked
 * again by the next.
 */
#include "framework/CloudSave/SaveNotice.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "framework/CloudSave/CloudSaveManager.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/Localize/Localizer.h"

namespace vesk {

using platform::StorageNotice;

void SaveNotice::Describe(Fields& f) {
  f("popUp", _popUp);
  f("message", _message);
  f("plainAnswer", _plainAnswer);
  f("cloudChoice", _cloudChoice);
  f.Required("restoredFromSpare", _restoredFromSpare);
  f.Required("restoredWithCloud", _restoredWithCloud);
  f.Required("startedFresh", _startedFresh);
  f.Required("writeFailed", _writeFailed);
}

void SaveNotice::Woke() { GetNode().KeepAcrossScenes(); }

void SaveNotice::Step() {
  // While the pop-up is open no notice is taken, so a new one is left in storage for a later step.
  if (_popUp->GetNode().IsActive()) return;
  if (const std::optional<StorageNotice> notice = Platform().storage->TakeNotice()) return Show(*notice);
  // The last run ended before the player had answered.
  if (CloudSaveManager::IsCloudHold() && !std::exchange(_hasAskedAgain, true)) Show(StorageNotice::RestoredFromSpare);
}

void SaveNotice::Show(StorageNotice notice) {
  const bool isFallBack = notice != StorageNotice::WriteFailed;
  // A fall back shown now counts as asked, so `Step` does not repeat the question in this run.
  if (isFallBack) _hasAskedAgain = true;
  // A fresh start or a failed write gets the plain answer even for a player who has signed in.
  const bool offersCloud = notice == StorageNotice::RestoredFromSpare && CloudSaveManager::IsAutoLogin();
  _plainAnswer->SetActive(!offersCloud);
  _cloudChoice->SetActive(offersCloud);
  // Clears the choice left by an earlier showing, which `Answer` would otherwise act on.
  _isRestoreChosen = false;
  _popUp->Open(
      [self = Ref(this), isFallBack, offersCloud] {
        // A failed write skips `Answer`, so dismissing it does not lift a hold.
        if (self && isFallBack) self->Answer(offersCloud);
      },
      [self = Ref(this)] {
        if (self) self->ChooseRestore();
      });
  Localizer::Localize(*_message, TextOf(notice, offersCloud));
}

const TextKey& SaveNotice::TextOf(StorageNotice notice, bool offersCloud) const {
  switch (notice) {
    case StorageNotice::RestoredFromSpare: return offersCloud ? _restoredWithCloud : _restoredFromSpare;
    case StorageNotice::StartedFresh: return _startedFresh;
    case StorageNotice::WriteFailed: break;
  }
  return _writeFailed;
}

// Lifts the hold whatever the answer. When no cloud copy was offered, neither signal is raised.
void SaveNotice::Answer(bool wasCloudOffered) {
  Preferences::DeleteKey(CloudSaveManager::CLOUD_HOLD);
  if (_isRestoreChosen) return OnRestoreChosen.Raise();
  if (wasCloudOffered) OnPlayOnChosen.Raise();
}

void SaveNotice::ChooseRestore() {
  // Pending before the hold ends, so that no moment lets the spare copy through to the cloud.
  Preferences::SetInt(CloudSaveManager::CLOUD_LOAD, 1);
  // Set before the close, so that `Answer` sees the restore and not a wish to play on.
  _isRestoreChosen = true;
  _popUp->Close();
}

}  // namespace vesk
