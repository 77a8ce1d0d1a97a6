/// Offers lives to a player who has run short. Any rewarded ad that pays while it is open gives one.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class ModelLifeState;

class PopUpNoMoreLife : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::NO_MORE_LIFE; }

 private:
  void Enabled() override;
  void Disabled() override;

  void Refresh(int count);
  void OnReceivedReward();

  Ref<Node> _coin1Obj;
  Ref<Node> _coin5Obj;
  /// What these three do is for content to wire.
  Ref<Button> _coin1Button;
  Ref<Button> _coin5Button;
  Ref<Button> _adButton;
  ModelLifeState* _model = nullptr;
};

}  // namespace vesk
