/// Keeps a label in step with the number of ad-skip tickets.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Label;
enum class InventoryItemKind;

class AdSkipView : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Disabled() override;

  void OnInventoryChanged(InventoryItemKind kind, int previous, int current);

  Ref<Label> _numText;
};

}  // namespace vesk
