/// A debugging aid: its button opens the mediation's ad inspector.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Button;

class AdInspectorLauncher : public Component {
 public:
  void Describe(Fields& f) override;

  void OpenAdInspector();

 private:
  void Woke() override;

  /// That of its own node, unless content names another.
  Ref<Button> _button;
};

}  // namespace vesk
