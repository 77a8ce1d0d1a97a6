/*
 * Keeps whether the chest is open and plays the matching animation, while SetItems hands it views
 * that others have made.
 */
#include "game/EndlessOffer/ItemChest.h"

#include "engine/assets/Fields.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "game/EndlessOffer/EndlessOfferViews.h"

namespace vesk {

void ItemChest::Describe(Fields& f) {
  f("itemParent", _itemParent);
  f("Animator", _animator);
}

void ItemChest::Open() {
  _isOpen = true;
  _animator->SetTrigger("open");
}

void ItemChest::Close() {
  // Callers close on a timer without asking, so a shut chest must not play its closing again.
  if (!_isOpen) return;
  _isOpen = false;
  _animator->SetTrigger("close");
}

void ItemChest::PopOpenClose() {
  if (_isOpen) {
    Close();
  } else {
    Open();
  }
}

void ItemChest::SetItems(const std::vector<Ref<EndlessOfferItem>>& views) {
  _itemParent->DestroyChildren();
  for (const Ref<EndlessOfferItem>& view : views) {
    if (!view) continue;
    // Keeps the local placement; the scale is then set to 1 whatever the view had before.
    view->GetNode().SetParent(*_itemParent, Node::Keep::Local);
    view->GetNode().SetScale({1, 1});
  }
}

}  // namespace vesk
