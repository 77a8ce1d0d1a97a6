/// Gives a label the current language's font, and lets it shrink as translated texts may, for a text that code sets.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Label;

class LanguageFont : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override { Apply(); }
  void Step() override;

  void Apply();

  Ref<Label> _text;
  int _lang = 0;
};

}  // namespace vesk
