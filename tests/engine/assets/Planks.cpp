/*
 * Defines both plank classes without members, since only their derivation and registration matter.
 */
#include "tests/engine/assets/Planks.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace vesk {

class Plank : public Component {};
class OakPlank : public Plank {};

void AddPlanks(TypeRegistry& types) { types.Add<Plank, OakPlank>(); }

}  // namespace vesk
