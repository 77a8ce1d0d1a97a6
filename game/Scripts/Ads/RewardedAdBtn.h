/// A button that earns a reward by an ad or a ticket, and tells its listeners the granted count.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Signal.h"
#include "game/Scripts/Ads/RewardedAdViewBase.h"

namespace vesk {

class RewardedAdBtn : public RewardedAdViewBase {
 public:
  /// A free first use, with "energy" or "result".
  static Signal<const std::string&>& OnAdFreeBtn();

  void Describe(Fields& f) override;

  /// `handler` is a method of `owner`, or any callable. It takes the count, or nothing.
  template <class Owner, class Function>
  void AddListener(Owner* owner, Function handler) {
    _onSuccess.Add(owner, std::move(handler));
  }
  template <class Method>
  void RemoveListener(const Object* owner, Method method) {
    _onSuccess.Remove(owner, method);
  }

  std::string RewardName;

 protected:
  void Started() override;
  virtual void OnClick();

  Signal<int> _onSuccess;

 private:
  void OnSuccess(const std::string& name, int count);
};

}  // namespace vesk
