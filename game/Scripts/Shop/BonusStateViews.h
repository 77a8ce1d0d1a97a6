/// What shows the two timed bonus states: the time left on each, and the marker that tells which of them runs.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Label;

/// The time left of one state, and what it gives.
template <class Model>
class BonusTimeView : public Component {
 public:
  void Describe(Fields& f) override;

 protected:
  /// "x5" or "+30".
  virtual std::string EffectText() const = 0;

 private:
  void Started() override;
  /// A screen shown again shows the time at once, not half a second later.
  void Enabled() override { ShowTimeLeft(); }
  void Step() override;
  void ShowTimeLeft();

  Ref<Label> _text;
  Ref<Label> _count;
  float _sinceRefresh = 0;
};

class ModelBonusCashState;
class ModelBonusProductState;

class BonusCashTimeView : public BonusTimeView<ModelBonusCashState> {
  std::string EffectText() const override;
};

class BonusProductTimeView : public BonusTimeView<ModelBonusProductState> {
  std::string EffectText() const override;
};

/// Shows the bonus marker while either state runs, with the part of each that runs.
class BonusStateViewPresenter : public Component {
 public:
  void Describe(Fields& f) override;

  static bool IsCashActive();
  static bool IsProductActive();

  bool isActivated() const { return _isCashActivated || _isProductActivated; }

 private:
  void Started() override;
  void Enabled() override;
  void Step() override;
  void Refresh(bool force);

  Ref<Node> _object;
  Ref<Node> _productView;
  Ref<Node> _cashView;
  float _sinceRefresh = 0;
  bool _isCashActivated = false;
  bool _isProductActivated = false;
  bool _hasStarted = false;
};

}  // namespace vesk
