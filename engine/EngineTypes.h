/// The engine's own components, assets and content checks.
#pragma once

namespace vesk {

class TypeRegistry;

void AddEngineTypes(TypeRegistry& types);

}  // namespace vesk
