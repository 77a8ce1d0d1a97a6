/*
 * Looks up the needed story number by key and sets the lock, its text and the hidden nodes from
 * one comparison with the player's timeline. Nothing here listens for progress, so the lock is
 * judged again only when the component is next enabled.
 */
#include "game/Scripts/UIs/Widgets/LockStory.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"

namespace vesk {
namespace {

/// As a needed story: the feature is switched off.
constexpr int kWithdrawn = -1;

}  // namespace

void LockStory::Describe(Fields& f) {
  f("lockObj", _lockObj);
  f("lockText", _lockText);
  f.Required("lockStoryKey", _lockStoryKey);
  f("hideObjects", _hideObjects);
  f.Check(GameConstant::Get().DataDic.Contains(_lockStoryKey), "lockStoryKey is not a key of GameConstant::DataDic");
}

void LockStory::Enabled() {
  const int need = GameConstant::Get().DataDic.At(_lockStoryKey);
  if (need == kWithdrawn) GetNode().SetActive(false);

  // Adding one turns the timeline index into a story number: with a need of 3, timeline 1 stays
  // locked (2 < 3) and timeline 2 opens.
  const bool isLocked = GetModel<ModelLevelOfStage>().Data.Timeline + 1 < need;
  _lockObj->SetActive(isLocked);
  Localizer::Localize(*_lockText, "story_num", need);
  for (const auto& node : _hideObjects) node->SetActive(!isLocked);
}

}  // namespace vesk
