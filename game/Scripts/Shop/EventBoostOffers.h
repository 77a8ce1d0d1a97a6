/// The event's boosts in the shop: shown only while an event is being played, each marked once it is owned.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/Models/Progress/ModelMode.h"
#include "game/Scripts/Packs/PackKinds.h"

namespace vesk {

class EventBoostOffer : public Component {
 public:
  void Describe(Fields& f) override;

  void Refresh();

 private:
  void Enabled() override;
  void Disabled() override;

  IAPItemConsumableKind _itemKind{};
  /// The buy button, hidden once the boost is owned.
  Ref<Node> _buy;
  Ref<Node> _owned;
};

class EventBoostOffers : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Disabled() override;
  void OnModeChanged(ModeWQ) { Refresh(); }
  void Refresh();

  Ref<Node> _content;
};

}  // namespace vesk
