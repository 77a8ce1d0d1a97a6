/// Tells the player when the save was damaged or cannot be written. It lasts the whole run, so it works in any scene.
#pragma once

#include "engine/scene/Component.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

class Label;
class PopUpBase;

class SaveNotice : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;
  void Step() override;

  Ref<PopUpBase> _popUp;
  Ref<Label> _message;
  TextKey _restoredFromSpare;
  TextKey _startedFresh;
  TextKey _writeFailed;
};

}  // namespace vesk
