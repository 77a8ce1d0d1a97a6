/// Copies this node's local position, rotation or scale to another node, late in every frame.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class SyncTransform : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void LateStep() override;

  Ref<Node> _syncTransform;
  bool _isPosition = false;
  bool _isRotation = false;
  bool _isScale = false;
};

}  // namespace vesk
