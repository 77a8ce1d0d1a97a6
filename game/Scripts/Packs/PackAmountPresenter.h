/// Writes on a label how much a pack of one sort holds. For a pack of another sort, the label stays as it is.
#pragma once

#include "engine/scene/Component.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"

namespace vesk {

class Label;

template <class Pack, int Pack::*kAmount>
class PackAmountPresenter : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;

  IAPItemConsumableKind _itemKind{};
  Ref<Label> _amountTxt;
};

class GemPackAmountPresenter : public PackAmountPresenter<IAPItemGemPack, &IAPItemGemPack::Amount> {};
class AdSkipAmountPresenter : public PackAmountPresenter<IAPItemAdSkipTicket, &IAPItemAdSkipTicket::TicketNum> {};

}  // namespace vesk
