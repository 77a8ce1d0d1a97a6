/// The endless offer's grant: pays a bought step and takes it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class PackDefinition;
struct EndlessOfferRewardData;

/// Takes a paid step when its pack is delivered, whatever is on the screen: on a node that is never hidden, so that a
/// purchase that an earlier run left ungranted is granted too.
class EndlessOfferPurchaseManager : public Component {
 public:
  /// The step that was bought, after its goods are paid.
  static Signal<>& OnStepBought();

  /// Pays the first offered step and takes it, saving both in one commit.
  static void TakeFirstStep();

 private:
  static void Pay(const EndlessOfferRewardData& step);

  void Started() override;
  void OnPackDelivered(const PackDefinition& pack);
};

}  // namespace vesk
