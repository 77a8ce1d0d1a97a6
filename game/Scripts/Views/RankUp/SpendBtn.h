/// A button that shows its price.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Label;

class SpendBtn : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(double upgradeCost, bool isUpgradable, std::function<void()> callback);
  // Changes the price and whether the button can be pressed, but keeps the callback from `SetUP`.
  void SetUpgradeCost(double upgradeCost, bool isUpgradable);
  void SetUpgradable(bool isUpgradable);

 private:
  void Woke() override;
  void RunCallback();

  Ref<Label> _cost;
  Ref<Button> _button;
  // Empty until `SetUP` gives one; a tap then does nothing.
  std::function<void()> _callback;
};

}  // namespace vesk
