/// A component class that `DeclaredRootTest` only declares, as a table declares a class of a folder above it. Its
/// definition and its registration lie in another file.
#pragma once

namespace vesk {

class TypeRegistry;

class Plank;

/// Adds `Plank` and `OakPlank`, one derived from it.
void AddPlanks(TypeRegistry& types);

}  // namespace vesk
