/// The button that doubles a battle's coins. Its first use is free.
#pragma once

#include "game/Scripts/Ads/RewardedAdBtn.h"

namespace vesk {

class ButtonAdResult : public RewardedAdBtn {
 public:
  /// The free use has not been taken.
  static bool IsFirst();

  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void OnClick() override;

  void ShowFreeLabel(bool isFree);

  Ref<Node> _freeObj;
};

}  // namespace vesk
