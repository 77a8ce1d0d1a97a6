/// Stands beside an animator, and lets its animation's events call back into code.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class Animator;

class AnimationController : public Component {
 public:
  void Describe(Fields& f) override;

  vesk::Animator& Animator();
  void SetTrigger(std::string_view trigger);

  // The operations that animation events call

  void OnCallBack();
  void OnCallBackKey(const std::string& name);

  /// With `isReset`, its handlers are dropped once they have been called.
  Signal<> onCallBack;
  std::map<std::string, std::function<void()>> onCallBackDic;

 private:
  bool _isReset = false;
  Ref<vesk::Animator> _animator;
};

}  // namespace vesk
