/*
 * Decides on waking whether the opening shows, and brings its two ways out, the animation and the
 * button, into one callback. That callback records the opening as seen, hides it and changes the
 * music. A later waking that finds the record only hides the object.
 */
#include "game/Scripts/Loading/CheckOpening.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "framework/Util/AnimationController.h"

namespace vesk {
namespace {

constexpr char kSeenKey[] = "CheckOpening";

}  // namespace

void CheckOpening::Describe(Fields& f) {
  f("openingObj", _openingObj);
  f("button", _button);
  f("openingAnim", _openingAnim);
}

void CheckOpening::Woke() {
  // With the opening switched off, the object keeps the state that the scene gave it.
  if (!GameConstant::Get().EnableOpening) return;
  if (Preferences::GetFlag(kSeenKey)) return _openingObj->SetActive(false);

  if (ModelUserProperty::GetBattleCount() == 0) {
    _openingObj->SetActive(true);
    _openingAnim->onCallBack.Add(this, &CheckOpening::onCallBack);
  }
  _button->OnClick.Add(this, &CheckOpening::onCallBack);
}

void CheckOpening::onCallBack() {
  CloudData::Instance().SavePrefs(kSeenKey, 1);
  _openingObj->SetActive(false);
  SoundManager::Instance()->ChangeBGM("bgm_select");
}

}  // namespace vesk
