/*
 * Rethrows the error in flight to sort it by type, so call it only from inside a `catch` block.
 */
#include "engine/scene/Guard.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace vesk {

void detail::HandleEscapedError(const Node* node) {
  try {
    throw;
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    ReportFault(node ? node->Path() + ": " + error.what() : error.what());
  }
}

}  // namespace vesk
