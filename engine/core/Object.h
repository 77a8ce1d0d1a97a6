/// The base of everything that a `Ref` can point at, and that handlers, tweens and routines can belong to.
#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/Prefetch.h"

namespace vesk {

/// Tells whether an object still lives. It is shared with the object, and outlasts it. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : _cell(other._cell) {
    if (_cell) ++_cell->holders;
  }
  Lifeline(Lifeline&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(_cell, other._cell);
    return *this;
  }
  ~Lifeline() {
    if (_cell) Release();
  }

  bool IsAlive() const { return _cell && _cell->alive; }
  /// Asks for the memory that `IsAlive` reads, without reading it.
  void Prefetch() const { PrefetchLine(_cell); }

 private:
  friend class Object;

  struct Cell {
    /// From blocks of their own, so that the cells of objects made together share cache lines.
    static void* operator new(std::size_t size);
    static void operator delete(void* cell) noexcept;

    int holders = 1;
    bool alive = true;
  };

  void Release() noexcept;

  Cell* _cell = nullptr;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const Lifeline& GetLifeline() const { return _lifeline; }

 protected:
  /// From here on every `Ref` to this object reads as empty.
  void Expire() { _lifeline._cell->alive = false; }

 private:
  Lifeline _lifeline;
};

/// A class's name without its namespaces, as content and messages spell it.
std::string TypeName(const std::type_info& type);

}  // namespace vesk
