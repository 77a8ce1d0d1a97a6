/// Tells of a newer version, and leads to the game's page in the store.
#pragma once

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

/// It outlives its scene, so its node needs a canvas of its own.
class PopupOldVersion : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::OldVersion; }

  static void OpenStore();

 private:
  void Woke() override;

  Ref<Button> _button;
};

}  // namespace vesk
