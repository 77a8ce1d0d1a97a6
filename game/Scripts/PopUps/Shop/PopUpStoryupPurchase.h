/// The pop-up of the story-up offer. The tuning chooses which of its packs it shows.
#pragma once

#include <vector>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

class BundlePackViewPresenter;

class PopUpStoryupPurchase : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::StoryupPurchase; }

 private:
  void Enabled() override;

  std::vector<IAPItemConsumableKind> _packs;
  Ref<BundlePackViewPresenter> _contents;
};

}  // namespace vesk
