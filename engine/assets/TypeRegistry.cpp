#include "engine/assets/TypeRegistry.h"

#include <stdexcept>

namespace vesk {

void TypeRegistry::AddFactory(std::string name, Factory factory) {
  const auto [entry, isNew] = _factories.emplace(std::move(name), factory);
  if (!isNew) throw std::logic_error("the type " + entry->first + " is registered twice");
}

std::unique_ptr<Object> TypeRegistry::MakeObject(std::string_view name) const {
  const auto entry = _factories.find(name);
  return entry == _factories.end() ? nullptr : entry->second();
}

}  // namespace vesk
