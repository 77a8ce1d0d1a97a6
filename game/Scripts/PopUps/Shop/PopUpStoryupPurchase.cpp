/*
 * Each time the pop-up is enabled, a tuned number picks the pack by remainder: with 3 packs, 4
 * shows the second. The remainder needs a list that is not empty, hence the check in Describe.
 */
#include "game/Scripts/PopUps/Shop/PopUpStoryupPurchase.h"

#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Packs/BundlePackViewPresenter.h"

namespace vesk {

void PopUpStoryupPurchase::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("packs", _packs);
  f("contents", _contents);
  f.Check(!_packs.empty(), "the offer needs a pack");
}

void PopUpStoryupPurchase::Enabled() {
  const auto choice = static_cast<std::size_t>(GameConstant::Get().StoryupPurchaseKind);
  _contents->Init(_packs[choice % _packs.size()]);
}

}  // namespace vesk
