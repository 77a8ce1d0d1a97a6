/*
 * Paints the story number, the bar and the circles for the current battle in Classic mode, and
 * hides the whole group in other modes. _nowBattle remembers the battle last painted, and
 * ViewUpdate compares it with the current one to decide whether the bar should grow or simply
 * jump.
 */
#include "game/Scripts/Views/Battle/BattleProgress.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {
namespace {

constexpr float kLastBattle = StoryListInfo::kBattlesPerStory - 1;
constexpr float kGrowTime = 0.5F;

}  // namespace

void BattleProgress::Describe(Fields& f) {
  f("storyText", _storyText);
  f("barImage", _barImage);
  f("obj", _obj);
  f("circleImages", _circleImages);
}

int BattleProgress::GetCurrentBattle() {
  const bool isRace = PlayModeManager::GetPlayMode() == ModeWQ::Race;
  return PlayModeManager::GetLevelOfStageData(isRace ? ModeWQ::Race : ModeWQ::Classic).CurrentBattle();
}

void BattleProgress::ViewUpdate() {
  const bool isClassic = PlayModeManager::GetPlayMode() == ModeWQ::Classic;
  _obj->SetActive(isClassic);
  if (!isClassic) return;

  Localizer::Localize(*_storyText, "story_num", GetModel<ModelLevelOfStage>().Data.Timeline + 1);
  // Read before the jump, which overwrites _nowBattle. The jump alone is enough when the battle is
  // unchanged or has gone back.
  const int shown = _nowBattle;
  JumpToCurrentBattle();
  if (shown < _nowBattle) _growing = Run(Grow(static_cast<float>(shown), static_cast<float>(_nowBattle)));
}

void BattleProgress::Progress(float battle) {
  // Battles count from 0, so if a story had 5 battles, battle 2 would fill 2 / 4 = 0.5 and light
  // circles 0 to 2.
  _barImage->SetFillAmount(battle / kLastBattle);
  for (std::size_t i = 0; i < _circleImages.size(); ++i) {
    _circleImages[i]->GetNode().SetActive(static_cast<float>(i) <= battle);
  }
}

void BattleProgress::JumpToCurrentBattle() {
  _growing.Stop();
  _nowBattle = GetCurrentBattle();
  Progress(static_cast<float>(_nowBattle));
}

Routine BattleProgress::Grow(float from, float to) {
  for (float share = 0; share < 1; share += Time::Delta() / kGrowTime) {
    Progress(std::lerp(from, to, share));
    co_await NextFrame{};
  }
  // The loop ends without painting a share of 1, so the exact end is painted here.
  Progress(to);
}

}  // namespace vesk
