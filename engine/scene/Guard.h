/// The fence around every call from the engine into the game: an error is logged and the frame goes on.
#pragma once

namespace vesk {

class Node;

namespace detail {

/// Reports the error that is being handled, or throws it on if it is a `ContentError`.
void HandleEscapedError(const Node* node);

}  // namespace detail

/// `node`, which may be null, is named in the message.
template <class Function>
void Guard(const Node* node, Function&& function) {
  try {
    function();
  } catch (...) {
    detail::HandleEscapedError(node);
  }
}

}  // namespace vesk
