/*
 * On delivery of a story bundle, writes the current stage timeline into the story pack record and
 * saves it.
 */
#include "game/Scripts/Packs/Grants/StoryPackPurchaseManager.h"

#include "framework/Architecture/Models/Models.h"
#include "framework/Events/GameEvents.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelStoryPackProgress.h"
#include "game/Scripts/Packs/PackDelivery.h"

namespace vesk {

bool StoryPackPurchaseManager::IsStoryPack(IAPItemConsumableKind kind) {
  using enum IAPItemConsumableKind;
  // Story packs are tested as one run of enum numbers, ends included, so a kind numbered between
  // STORY_PACK_1 and STORY_PACK_OTHERS counts as one too. CHAPTER_PACK is matched by itself.
  const int number = static_cast<int>(kind);
  return kind == CHAPTER_PACK ||
         (number >= static_cast<int>(STORY_PACK_1) && number <= static_cast<int>(STORY_PACK_OTHERS));
}

void StoryPackPurchaseManager::Started() {
  PackDelivery::OnPackDelivered().Add(this, &StoryPackPurchaseManager::OnPackDelivered);
}

// The classic story is the one recorded, whichever mode is played.
void StoryPackPurchaseManager::OnPackDelivered(const PackDefinition& pack) {
  // Both tests must hold: a bundle of another kind is ignored, and so is a story kind that is not
  // a bundle.
  if (!dynamic_cast<const IAPItemBundle*>(&pack) || !IsStoryPack(pack.ItemKind())) return;
  auto& record = GetModel<ModelStoryPackProgress>();
  record.Data.AddDelivered(GetModel<ModelLevelOfStage>().Data.Timeline);
  record.Save();
  GameEvents::OnSave().Raise();
}

}  // namespace vesk
