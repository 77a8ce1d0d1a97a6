/// Grants a delivered pack of ad-skip tickets, while it is enabled.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class PackDefinition;

class TicketPurchaseManager : public Component {
 private:
  void Enabled() override;
  void Disabled() override;
  void OnPackDelivered(const PackDefinition& pack);
};

}  // namespace vesk
