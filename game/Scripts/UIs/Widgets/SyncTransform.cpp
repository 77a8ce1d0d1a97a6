/*
 * Pushes the parts chosen by the flags from this node to the other, in the late step so that moves
 * made earlier in the frame are included.
 */
#include "game/Scripts/UIs/Widgets/SyncTransform.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace vesk {

void SyncTransform::Describe(Fields& f) {
  f("syncTransform", _syncTransform);
  f("isPosition", _isPosition);
  f("isRotation", _isRotation);
  f("isScale", _isScale);
}

void SyncTransform::LateStep() {
  if (_isPosition) _syncTransform->SetLocalPosition(GetNode().LocalPosition());
  if (_isRotation) _syncTransform->SetRotation(GetNode().Rotation());
  if (_isScale) _syncTransform->SetScale(GetNode().Scale());
}

}  // namespace vesk
