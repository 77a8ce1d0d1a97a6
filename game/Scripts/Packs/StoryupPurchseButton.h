/// Shows the button of the story-up offer while that runs, and opens its pop-up once unasked. It sits above the button.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Button;

class StoryupPurchseButton : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;
  void Enabled() override { Refresh(); }

  void Refresh();

  Ref<Button> _button;
};

}  // namespace vesk
