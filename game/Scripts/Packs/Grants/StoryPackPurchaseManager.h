/// Records that the classic story's pack has been delivered. The bundle's goods are granted by its own manager.
#pragma once

#include "engine/scene/Component.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

class PackDefinition;

class StoryPackPurchaseManager : public Component {
 public:
  static bool IsStoryPack(IAPItemConsumableKind kind);

 private:
  void Started() override;
  void OnPackDelivered(const PackDefinition& pack);
};

}  // namespace vesk
