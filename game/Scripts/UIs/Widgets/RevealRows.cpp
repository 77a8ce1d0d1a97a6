/*
 * Turns each place's parent on or off by whether it has an active child; places sharing a row
 * repeat the check.
 */
#include "game/Scripts/UIs/Widgets/RevealRows.h"

#include "engine/scene/Node.h"

namespace vesk {

void FoldEmptyRows(const std::vector<Ref<Node>>& places) {
  for (const Ref<Node>& place : places) {
    Node* row = place->Parent();
    if (!row) continue;
    bool isUsed = false;
    for (const Node& child : row->Children()) isUsed = isUsed || child.IsActive();
    row->SetActive(isUsed);
  }
}

}  // namespace vesk
