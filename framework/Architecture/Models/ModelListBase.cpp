#include "framework/Architecture/Models/ModelListBase.h"

#include "engine/assets/Fields.h"

namespace vesk {

void ModelListBase::Describe(Fields& f) {
  f("Scriptables", Scriptables);
  f("ScriptableSavables", ScriptableSavables);
}

std::vector<ISavableModel*> ModelListBase::AllSavables() {
  std::vector<ISavableModel*> savables = Savables();
  for (const auto& asset : ScriptableSavables) savables.push_back(&*asset);
  return savables;
}

}  // namespace vesk
