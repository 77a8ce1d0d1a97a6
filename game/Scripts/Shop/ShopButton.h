/// Buttons that lead to the shop's footer tab, from wherever they sit.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class Button;
struct GameEvent;

class ShopButton : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;
  void OnClick();

  Ref<Button> _button;
};

/// Shows the shop's buttons outside the shop once the shop is open, and hides them while a battle runs.
class ShopButtonPresenter : public Component {
 public:
  void Describe(Fields& f) override;

  void SetActive(bool isActive);

 private:
  void Started() override { SetActive(true); }
  void Enabled() override;
  void Disabled() override;
  void OnEvent(const GameEvent& gameEvent);

  std::vector<Ref<Node>> _shopButton;
};

}  // namespace vesk
