/// The one-time pack on screen: the views that offer it while its window runs, and its timer.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Label;

/// Shows its views while the window runs and the pack is not owned; once either ends it is done for good.
class OneTimePackPresenter : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Disabled() override;
  void Step() override;
  void OnOwnedChanged(bool owned);
  void OnActivated();
  /// Hides the views and stops for good.
  void Finish();
  void Show(bool isShown);

  std::vector<Ref<Node>> _purchaseViews;
  float _sinceRefresh = 0;
  bool isPurchased = false;
};

class OneTimePackTimeButton : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;

  Ref<Button> _button;
};

class OneTimePackTimeView : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override { ShowTimeLeft(); }
  void Enabled() override { ShowTimeLeft(); }
  void Step() override;
  void ShowTimeLeft();

  Ref<Label> _text;
  float _sinceRefresh = 0;
};

}  // namespace vesk
