/// Opens the item-lack pop-up whenever a spend fails for want of gems, wherever in the game.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class WalletPresenter : public Component {
 private:
  void Started() override;
};

}  // namespace vesk
