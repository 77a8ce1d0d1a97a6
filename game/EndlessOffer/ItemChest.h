/// A chest that holds the reward items that do not fit where they are shown, and opens to show them: the endless
/// offer's steps and the season pass's cells both have one.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class Animator;
class EndlessOfferItem;

class ItemChest : public Component {
 public:
  void Describe(Fields& f) override;

  void Open();
  void Close();
  void PopOpenClose();
  /// Moves the item views into the chest, in place of what it held.
  void SetItems(const std::vector<Ref<EndlessOfferItem>>& views);
  bool IsOpen() const { return _isOpen; }

 private:
  Ref<Node> _itemParent;
  Ref<vesk::Animator> _animator;
  bool _isOpen = false;
};

}  // namespace vesk
