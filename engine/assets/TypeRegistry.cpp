/*
 * Keeps two tables: names lead to factories, and type keys lead to a name and a class test.
 * `AddFactory` fills both, and lookups of unknown entries give null, false or an empty name.
 */
#include "engine/assets/TypeRegistry.h"

#include <stdexcept>

namespace vesk {

void TypeRegistry::AddFactory(std::string name, TypeKey key, Factory factory, Test isA) {
  const auto [entry, isNew] = _factories.emplace(name, factory);
  if (!isNew) throw std::logic_error("the type " + entry->first + " is registered twice");
  // The factory table has its own copy of the name, so it can be moved here. A key already present
  // keeps its first name.
  _kinds.try_emplace(key, Kind{std::move(name), isA});
}

std::unique_ptr<Object> TypeRegistry::MakeObject(std::string_view name) const {
  const auto entry = _factories.find(name);
  return entry == _factories.end() ? nullptr : entry->second();
}

bool TypeRegistry::IsA(const Object& object, TypeKey key) const {
  const auto kind = _kinds.find(key);
  return kind != _kinds.end() && kind->second.isA(object);
}

std::string_view TypeRegistry::NameOf(TypeKey key) const {
  const auto kind = _kinds.find(key);
  return kind == _kinds.end() ? std::string_view() : kind->second.name;
}

}  // namespace vesk
