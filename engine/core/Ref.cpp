/*
 * Throws for an empty `Ref`, out of line from its accessors.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace vesk {

void detail::ThrowEmptyRef() {
  throw std::logic_error("use of a reference that is unset or whose object is destroyed");
}

}  // namespace vesk
