/// The bubble in which the tutorial's guide speaks.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class Label;

class TutorialSpeech : public Component {
 public:
  void Describe(Fields& f) override;

  void SetText(const std::string& text);

 private:
  Ref<Label> _text;
};

}  // namespace vesk
