#include "game/Tutorial/TutorialFingerAndText.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace vesk {

void TutorialFingerAndText::Describe(Fields& f) {
  f.Optional("Text", Text);
  f("FingerRoot", FingerRoot);
}

void TutorialFingerAndText::SetRotate(float z) { FingerRoot->SetRotation(z); }

}  // namespace vesk
