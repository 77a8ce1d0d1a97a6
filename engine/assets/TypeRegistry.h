/// The component and asset classes that content may name, and the checks that whole folders of content must pass.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeKey.h"

namespace vesk {

class ContentCheck;

class TypeRegistry {
 public:
  using Check = void (*)(ContentCheck&);

  static TypeRegistry& Get() { return PerRun<TypeRegistry>(); }

  /// Content names each class as the code does.
  template <class... Types>
  void Add() {
    (AddAs<Types>(TypeName(typeid(Types))), ...);
  }

  /// For an alias of a template, which has no name of its own.
  template <class T>
  void AddAs(std::string name) {
    AddFactory(
        std::move(name), &kTypeKey<T>, []() -> std::unique_ptr<Object> { return std::make_unique<T>(); },
        [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
  }

  /// Null where no class of that name derives from `Base`.
  template <class Base>
  std::unique_ptr<Base> Make(std::string_view name) const {
    std::unique_ptr<Object> object = MakeObject(name);
    Base* made = dynamic_cast<Base*>(object.get());
    if (made) object.release();
    return std::unique_ptr<Base>(made);
  }

  /// Whether `object` is of the class that `key` stands for, or of one derived from it. False for a class never added.
  bool IsA(const Object& object, TypeKey key) const;
  /// The name by which content knows the class; empty for one never added.
  std::string_view NameOf(TypeKey key) const;

  void AddCheck(Check check) { _checks.push_back(check); }
  const std::vector<Check>& Checks() const { return _checks; }

 private:
  using Factory = std::unique_ptr<Object> (*)();
  using Test = bool (*)(const Object&);

  struct Kind {
    std::string name;
    Test isA;
  };

  void AddFactory(std::string name, TypeKey key, Factory factory, Test isA);
  std::unique_ptr<Object> MakeObject(std::string_view name) const;

  std::map<std::string, Factory, std::less<>> _factories;
  /// A class added under two names keeps the first.
  std::map<TypeKey, Kind> _kinds;
  std::vector<Check> _checks;
};

}  // namespace vesk
