/// A picture of one rank: whichever of its land, castle, soldiers and name the content has a place for.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class BaseStageInfo;
class Image;
class Label;

class RankShowcase : public Component {
 public:
  void Describe(Fields& f) override;

  void Show(const BaseStageInfo& rank);

 private:
  /// The rank's battlefield is built under this node.
  Ref<Node> _land;
  Ref<Image> _castle;
  /// By soldier kind.
  std::vector<Ref<Image>> _soldiers;
  Ref<Label> _name;
  const BaseStageInfo* _shown = nullptr;
};

}  // namespace vesk
