/// Opens the pop-up of the story's pack.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Button;

class ChapterPackBtn : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;

  Ref<Button> _button;
};

}  // namespace vesk
