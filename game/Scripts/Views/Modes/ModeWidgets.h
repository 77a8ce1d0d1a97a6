/// Small widgets that follow the play mode: the coin icon of the mode's currency, and the production icon of the event.
#pragma once

#include "engine/scene/Component.h"
#include "game/Scripts/Models/Progress/ModelMode.h"

namespace vesk {

class Image;
class SpriteSetter;

/// Only for a setter that shows one of the three coins; any other key is left alone.
class CoinWithSpriteSetter : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Disabled() override;
  void OnModeChanged(ModeWQ mode);

  Ref<SpriteSetter> _spriteSetter;
};

class ProductionImageSwitcher : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;

  Ref<Image> _icon;
};

}  // namespace vesk
