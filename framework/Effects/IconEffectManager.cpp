/*
 * Keeps a reference to one manager for each run and looks up effects in that manager's list. Woke
 * overwrites the reference, while Instance searches the scene only when it is empty.
 */
#include "framework/Effects/IconEffectManager.h"

#include "engine/scene/World.h"
#include "framework/Effects/IconEffect.h"

namespace vesk {
namespace {

struct Cache {
  Ref<IconEffectManager> instance;
};

}  // namespace

Ref<IconEffectManager> IconEffectManager::Instance() {
  Ref<IconEffectManager>& instance = PerRun<Cache>().instance;
  if (!instance) instance = World::Get().FindFirst<IconEffectManager>();
  return instance;
}

void IconEffectManager::Describe(Fields& f) { f("IconEffectManagerList", IconEffectManagerList); }

void IconEffectManager::Woke() { PerRun<Cache>().instance = this; }

Ref<IconEffect> IconEffectManager::GetEffect(std::string_view name) const {
  // Empty slots are skipped, and where two effects share a name the earlier in the list wins.
  for (const auto& effect : IconEffectManagerList) {
    if (effect && effect->IconEffectName == name) return effect;
  }
  return nullptr;
}

}  // namespace vesk
