#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace vesk {
namespace {

/// A `Ref` reads its cell whenever it is used, and a battle uses thousands each frame: wherever the heap put them,
/// nearly every one was a miss of the processor's cache.
class CellBlocks {
 public:
  void* Take() {
    const std::lock_guard lock(_mutex);
    if (!_free) Grow();
    return std::exchange(_free, _free->next);
  }

  void Give(void* cell) {
    const std::lock_guard lock(_mutex);
    _free = ::new (cell) Slot{_free};
  }

 private:
  /// A free one holds the next free one.
  union Slot {
    Slot* next;
    std::byte cell[sizeof(Slot*)];
  };

  static constexpr std::size_t kSlotsPerBlock = 4096;

  /// Linked in order, so that cells taken one after another lie side by side.
  void Grow() {
    Slot* block = _blocks.emplace_back(std::make_unique<Slot[]>(kSlotsPerBlock)).get();
    for (std::size_t i = kSlotsPerBlock; i-- > 0;) _free = ::new (&block[i]) Slot{_free};
  }

  std::mutex _mutex;
  Slot* _free = nullptr;
  std::vector<std::unique_ptr<Slot[]>> _blocks;
};

/// Never destroyed: an object in static storage may let go of its cell after everything else has gone.
CellBlocks& Blocks() {
  static auto* blocks = new CellBlocks;
  return *blocks;
}

}  // namespace

void* Lifeline::Cell::operator new(std::size_t /*size*/) {
  static_assert(sizeof(Cell) <= sizeof(void*) && alignof(Cell) <= alignof(void*));
  return Blocks().Take();
}

void Lifeline::Cell::operator delete(void* cell) noexcept { Blocks().Give(cell); }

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
