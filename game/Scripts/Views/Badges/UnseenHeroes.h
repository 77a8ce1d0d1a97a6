/// Whether the player owns a hero or a piece of equipment that they have not looked at yet.
#pragma once

namespace vesk {

bool HasUnseenHero();
bool HasUnseenEquipment();

}  // namespace vesk
