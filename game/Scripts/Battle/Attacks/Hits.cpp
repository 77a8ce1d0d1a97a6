#include "game/Scripts/Battle/Attacks/Hits.h"

#include "engine/audio/SoundName.h"
#include "engine/physics/Collider.h"
#include "framework/Sound/SoundManager.h"
#include "game/Scripts/Battle/Units/HasHP.h"

namespace vesk {
namespace {

constexpr double kSplashShare = 0.5;

/// Null for a collider of the side that has the tag, and for one that belongs to nothing that can be hurt.
HasHP* FoeOf(const std::string& tag, const Collider& collider) {
  const Body* body = collider.AttachedBody();
  if (!body || collider.GetNode().Tag() == tag || body->GetNode().Tag() == tag) return nullptr;
  HasHP* own = collider.GetNode().Find<HasHP>();
  return own ? own : body->GetNode().Find<HasHP>();
}

}  // namespace

void PlayHitSound(const SoundName& sound) {
  SoundManager::Instance()->Play(sound.IsEmpty() ? "hit" : std::string_view(sound));
}

void SplashDamage(const Node& attacker, float radius, double damage, const HasHP* spared) {
  if (radius <= 0) return;
  for (const Ref<Collider>& collider : OverlapCircle(attacker.WorldPosition(), radius)) {
    HasHP* foe = FoeOf(attacker.Tag(), *collider);
    if (foe && foe != spared) foe->TakeDamage(damage * kSplashShare);
  }
}

}  // namespace vesk
