/*
 * Runs a play confirmation in which the play button approves either directly or once an ad has
 * paid, and the no button cancels. `OpenReady` stores both callbacks before it opens.
 */
#include "game/Scripts/Ads/PopUpReadyBase.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Ads/CustomAd.h"

namespace vesk {
namespace {

std::string RewardNameOf(GameMode mode) {
  const std::string prefix = "play_game_";
  switch (mode) {
    case GameMode::Normal: return prefix + "Normal";
  }
  return prefix;
}

}  // namespace

void PopUpReadyBase::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("playButton", _playButton);
  f("noButton", _noButton);
  f.Optional("playObj", _playObj);
  f.Optional("playAdObj", _playAdObj);
  f("isNeedAd", _isNeedAd);
}

void PopUpReadyBase::OpenReady(Callback onApproved, Callback onCancel) {
  _onApproved = std::move(onApproved);
  _onCancel = std::move(onCancel);
  Open();
}

void PopUpReadyBase::Started() {
  PopUpBase::Started();
  _playButton->OnClick.Add(this, &PopUpReadyBase::OnPlay);
  // The callback is read at the click, so one listener serves every later `OpenReady`.
  _noButton->OnClick.Add(this, [this] { CloseAndCall(_onCancel); });
}

void PopUpReadyBase::OnPlay() {
  if (!_isNeedAd) return CloseAndCall(_onApproved);
  const std::string rewardName = RewardNameOf(Mode());
  CustomAd::Instance()->ShowRewarded(rewardName, 1, [self = Ref(this), rewardName](const std::string& name, int) {
    // The pop-up may be gone when the ad ends, and then nothing is approved.
    if (self && name == rewardName) self->CloseAndCall(self->_onApproved);
  });
}

// Taken by value, so the callback may call `OpenReady` again and replace the stored one while it
// runs.
void PopUpReadyBase::CloseAndCall(Callback callback) {
  Close();
  if (callback) callback();
}

}  // namespace vesk
