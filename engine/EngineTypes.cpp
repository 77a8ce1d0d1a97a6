#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"

namespace vesk {

void AddEngineTypes([[maybe_unused]] TypeRegistry& types) {
  // Drawing

  // Interface

  // Motion, physics and sound
}

}  // namespace vesk
