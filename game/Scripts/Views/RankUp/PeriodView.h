/// One rank on the rank-up tab.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class DeckInfo;
class Image;
class Label;
class RankShowcase;
class Sprite;

class PeriodView : public Component {
 public:
  void Describe(Fields& f) override;

  /// Shows the rank as active, with its land and soldiers.
  void SetUP(const DeckInfo& rank);
  void SetUP(const Sprite& icon, std::string name, bool isActive);
  void SetActive(bool isActive);

 private:
  Ref<Image> _periodImage;
  Ref<Label> _name;
  Ref<Node> _activeObject;
  Ref<Node> _inactiveObject;
  Ref<RankShowcase> _showcase;
};

}  // namespace vesk
