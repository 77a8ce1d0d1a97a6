/// The finger that points at what a tutorial step wants tapped, with a word beside it.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace vesk {

class Label;

class TutorialFingerAndText : public Component {
 public:
  void Describe(Fields& f) override;

  /// Turns the finger, in degrees. The word goes round with it, upright, so that it stays clear of the target.
  void SetRotate(float z);
  /// Where the word would leave the screen or its safe area, it goes to the finger's other side, and is then pushed
  /// in as far as it still needs.
  void KeepWordOnScreen();

  /// Empty where the marker has no word.
  Ref<Label> Text;
  Ref<Node> FingerRoot;
  /// What holds the word, placed beside the finger; may be empty.
  Ref<Node> WordRoot;

 private:
  void LateStep() override { KeepWordOnScreen(); }

  std::optional<Vec2> _wordOffset;
  /// The word's place once turned with the finger, before it is kept on the screen.
  std::optional<Vec2> _turnedOffset;
};

}  // namespace vesk
