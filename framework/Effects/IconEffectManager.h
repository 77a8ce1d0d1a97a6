/// Finds the scene's icon effects by name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class IconEffect;

class IconEffectManager : public Component {
 public:
  /// The one that woke last, else the first in the scene, else empty.
  static Ref<IconEffectManager> Instance();

  void Describe(Fields& f) override;

  /// Empty where none has that name.
  Ref<IconEffect> GetEffect(std::string_view name) const;

  std::vector<Ref<IconEffect>> IconEffectManagerList;

 private:
  void Woke() override;
};

}  // namespace vesk
