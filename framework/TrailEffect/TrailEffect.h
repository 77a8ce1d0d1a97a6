/// Leaves a trail of small pieces behind a moving UI element.
#pragma once

#include <vector>

#include "engine/assets/Template.h"

namespace vesk {

class TrailEffect : public Component {
 public:
  void Describe(Fields& f) override;

  void SetEffect(Template<> piece) { _template = piece; }

 private:
  void Step() override;
  void Disabled() override;

  std::vector<Ref<Node>> _objList;
  Template<> _template;
  /// Where the element was when it left its last piece.
  Vec2 _prePos;
};

}  // namespace vesk
