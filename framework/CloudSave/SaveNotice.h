/// Tells the player when the save was damaged or cannot be written. It lasts the whole run, so it works in any scene.
/// After a fall back on the spare copy it holds the cloud copy back until the player has answered, and a signed-in
/// player may choose the cloud copy over the spare.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/Localize/TextKey.h"
#include "platform/Storage.h"

namespace vesk {

class Label;
class PopUpBase;

class SaveNotice : public Component {
 public:
  void Describe(Fields& f) override;

  /// A signed-in player's answer: the cloud copy (the restore is pending by then), or the spare one in its place.
  Signal<> OnRestoreChosen;
  Signal<> OnPlayOnChosen;

 private:
  void Woke() override;
  void Step() override;

  void Show(platform::StorageNotice notice);
  const TextKey& TextOf(platform::StorageNotice notice, bool offersCloud) const;
  void Answer(bool wasCloudOffered);
  void ChooseRestore();

  Ref<PopUpBase> _popUp;
  Ref<Label> _message;
  /// One is shown: a plain answer, or the choice between the spare copy and the cloud's.
  Ref<Node> _plainAnswer;
  Ref<Node> _cloudChoice;
  TextKey _restoredFromSpare;
  TextKey _restoredWithCloud;
  TextKey _startedFresh;
  TextKey _writeFailed;
  /// Whether this run has asked about a fall back that an earlier run left unanswered.
  bool _hasAskedAgain = false;
  bool _isRestoreChosen = false;
};

}  // namespace vesk
