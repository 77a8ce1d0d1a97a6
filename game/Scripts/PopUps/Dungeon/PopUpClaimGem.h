/// The reward of a won dungeon level: how much, and of what.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Image;
class Label;

class PopUpClaimGem : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::CLAIM_GEM; }
  void SetGem(int count, const Sprite& icon);

 private:
  void Woke() override;

  Ref<Label> _gemTxt;
  Ref<Image> _gemIcon;
};

}  // namespace vesk
