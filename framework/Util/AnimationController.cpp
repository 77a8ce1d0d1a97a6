/*
 * Offers two operations that animation events can call by name, one raising a signal and the other
 * looking up a callback by key.
 */
#include "framework/Util/AnimationController.h"

#include "engine/assets/Fields.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"

namespace vesk {

void AnimationController::Describe(Fields& f) {
  f("isReset", _isReset);
  f.Operation("OnCallBack", [this] { OnCallBack(); });
  f.Operation("OnCallBackKey", [this](const std::string& name) { OnCallBackKey(name); });
}

// Looked up on first use and then kept. The node must hold an animator, since the result is
// dereferenced unchecked.
Animator& AnimationController::Animator() {
  if (!_animator) _animator = GetNode().Get<vesk::Animator>();
  return *_animator;
}

void AnimationController::SetTrigger(std::string_view trigger) { Animator().SetTrigger(trigger); }

void AnimationController::OnCallBack() {
  onCallBack.Raise();
  if (_isReset) onCallBack.Clear();
}

// Uses `find`, so an unknown name does nothing and leaves no empty entry in the map.
void AnimationController::OnCallBackKey(const std::string& name) {
  const auto found = onCallBackDic.find(name);
  if (found == onCallBackDic.end()) return;
  // A copy, because the callback may replace itself.
  if (const auto callback = found->second) callback();
}

}  // namespace vesk
