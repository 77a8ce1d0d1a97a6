/// The finger that points at what a tutorial step wants tapped, with a word beside it.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Label;

class TutorialFingerAndText : public Component {
 public:
  void Describe(Fields& f) override;

  /// Turns the finger alone, in degrees, so that the word stays upright.
  void SetRotate(float z);

  /// Empty where the marker has no word.
  Ref<Label> Text;
  Ref<Node> FingerRoot;
};

}  // namespace vesk
