#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vesk {

void Lifeline::Release() noexcept {
  if (--_cell->holders == 0) delete _cell;
}

Object::Object() { _lifeline._cell = new Lifeline::Cell; }
Object::~Object() { Expire(); }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace vesk
