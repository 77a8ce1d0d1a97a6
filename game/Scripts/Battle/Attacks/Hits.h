/// What blows and bullets have in common when they land.
#pragma once

namespace vesk {

class HasHP;
class Node;
class SoundName;

/// The plain "hit" for an empty name.
void PlayHitSound(const SoundName& sound);

/// Deals half of `damage` to all of the other side within `radius` of `attacker`, once for each collider reached.
void SplashDamage(const Node& attacker, float radius, double damage, const HasHP* spared = nullptr);

}  // namespace vesk
