/// The battle's buttons that can be used once: one for each skill, and one for the hero.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Image;

class AbilityBtnView : public Component {
 public:
  using Action = std::function<void()>;

  void Describe(Fields& f) override;

  virtual void SetUP(const Sprite& icon, Action onClick, bool isActive);
  void SetBtnActive(bool isActive);

 private:
  void Started() override;
  void OnClick();

  Ref<Button> _clickBtn;
  Ref<Image> _icon;
  bool _isActive = false;
  Action _onClick;
};

class HeroBtnView : public AbilityBtnView {};

/// Has a ring that runs down while its skill lasts.
class DoSkillBtnView : public AbilityBtnView {
 public:
  void Describe(Fields& f) override;

  void SetUP(const Sprite& icon, Action onClick, bool isActive) override;
  void SetProgress(float progress);

 private:
  Ref<Image> _progressCircle;
};

}  // namespace vesk
