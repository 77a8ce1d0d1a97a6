/// The base of a pop-up that confirms a play, which may cost an ad.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "framework/Events/GameEvent.h"

namespace vesk {

class PopUpReadyBase : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return ""; }
  virtual GameMode Mode() const = 0;

  void OpenReady(Callback onApproved, Callback onCancel);

 protected:
  void Started() override;

  Ref<Node> _playObj;
  Ref<Node> _playAdObj;
  bool _isNeedAd = false;

 private:
  void OnPlay();
  void CloseAndCall(Callback callback);

  Ref<Button> _playButton;
  Ref<Button> _noButton;
  Callback _onApproved;
  Callback _onCancel;
};

}  // namespace vesk
