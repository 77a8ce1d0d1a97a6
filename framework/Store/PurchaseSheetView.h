/// The sheet on which the store without money asks the player to confirm. It says plainly that nothing is charged.
#pragma once

#include <functional>

#include "framework/Architecture/SingletonBehaviour.h"
#include "platform/Purchases.h"

namespace vesk {

class Button;
class Label;

class PurchaseSheetView : public SingletonBehaviour<PurchaseSheetView>, public platform::PurchaseSheet {
 public:
  void Describe(Fields& f) override;

  void Present(const platform::Product& product, std::function<void(bool confirmed)> answered) override;

 private:
  void Woke() override;
  void Destroyed() override;

  void Answer(bool confirmed);

  Ref<Node> _sheet;
  Ref<Label> _title;
  Ref<Label> _price;
  Ref<Button> _confirmButton;
  Ref<Button> _cancelButton;

  /// Set while it is shown.
  std::function<void(bool)> _answered;
};

}  // namespace vesk
