#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"

namespace vesk {

void AddFrameworkTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace vesk
