#include "game/Scripts/Packs/OneTime/OneTimePackOwnedState.h"

#include "engine/core/PerRun.h"
#include "framework/CloudSave/CloudData.h"
#include "framework/Events/GameEvents.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Packs/PackDelivery.h"

namespace vesk {
namespace {

struct OwnedSignal {
  Signal<bool> onValueChanged;
};

}  // namespace

bool OneTimePackOwnedState::IsOwned() { return CloudData::Instance().Load(kOwnedKey, false); }

Signal<bool>& OneTimePackOwnedState::OnValueChanged() { return PerRun<OwnedSignal>().onValueChanged; }

void OneTimePackOwnedState::Started() {
  PackDelivery::OnPackDelivered().Add(this, &OneTimePackOwnedState::OnPackDelivered);
}

// The pack's goods are granted by the bundle's grant in the same frame, so the flag reaches the disk with them.
void OneTimePackOwnedState::OnPackDelivered(const PackDefinition& pack) {
  if (pack.ItemKind() != IAPItemConsumableKind::ONE_TIME_PACK) return;
  CloudData::Instance().Save(kOwnedKey, true);
  GameEvents::OnSave().Raise();
  OnValueChanged().Raise(true);
}

}  // namespace vesk
