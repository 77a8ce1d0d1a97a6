/*
 * Keeps the flag for the first skill tutorial in the preferences as 1 or 0, under one key for
 * reading and writing.
 */
#include "framework/RemoteConfig/GameConstant.h"

#include "framework/CloudSave/Preferences.h"

namespace vesk {
namespace {

constexpr char kFirstSkillTutorialKey[] = "HasFirstSkillTutorial";

}  // namespace

GameConstant::GameConstant() = default;

bool GameConstant::HasFirstSkillTutorial() { return Preferences::GetFlag(kFirstSkillTutorialKey); }

void GameConstant::SetHasFirstSkillTutorial(bool pending) {
  Preferences::SetInt(kFirstSkillTutorialKey, pending ? 1 : 0);
}

}  // namespace vesk
