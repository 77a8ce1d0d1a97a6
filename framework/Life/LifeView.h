/// Shows the lives and the time until the next. One presenter keeps all enabled views in step with the model.
#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Label;
class ModelLifeState;

class LifeView : public Component {
 public:
  /// The enabled views, and the signal that one more has been enabled.
  static const std::vector<Ref<LifeView>>& InstanceList();
  static Signal<LifeView&>& onAdd();

  void Describe(Fields& f) override;

  void SetCount(int count);
  /// As minutes and seconds; hours are not shown.
  void SetTime(float seconds);
  void SetFull();

 private:
  void Enabled() override;
  void Started() override;
  void Disabled() override;

  Ref<Label> _lifeCnt;
  Ref<Label> _recoveringTime;
  Ref<Button> _plusButton;
  bool _isButtonHide = false;
};

class LifeViewPresenter : public Component {
 private:
  void Enabled() override;
  void Disabled() override;

  void Refresh();
  void Show(LifeView& view);

  ModelLifeState* _model = nullptr;
};

}  // namespace vesk
