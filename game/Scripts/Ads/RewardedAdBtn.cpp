/*
 * A click asks CustomAd for a rewarded ad under RewardName, and OnSuccess passes the granted count
 * on to the listeners of _onSuccess. A click does nothing while the owner forbids it through
 * _canClick.
 */
#include "game/Scripts/Ads/RewardedAdBtn.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Ads/CustomAd.h"

namespace vesk {
namespace {

struct FreeUses {
  Signal<const std::string&> onUsed;
};

}  // namespace

Signal<const std::string&>& RewardedAdBtn::OnAdFreeBtn() { return PerRun<FreeUses>().onUsed; }

void RewardedAdBtn::Describe(Fields& f) {
  RewardedAdViewBase::Describe(f);
  f("RewardName", RewardName);
  f.Check(static_cast<bool>(_button), "an ad button needs its button");
}

void RewardedAdBtn::Started() { _button->OnClick.Add(this, &RewardedAdBtn::OnClick); }

void RewardedAdBtn::OnClick() {
  if (!_canClick) return;
  // The answer may come after the button is gone, so the callback tests its reference before using
  // it.
  CustomAd::Instance()->ShowRewarded(RewardName, 1, [self = Ref(this)](const std::string& name, int count) {
    if (self) self->OnSuccess(name, count);
  });
}

void RewardedAdBtn::OnSuccess(const std::string& name, int count) {
  if (name == RewardName) _onSuccess.Raise(count);
}

}  // namespace vesk
