/*
 * Looks up the pack of the configured kind at the start and writes its amount on the label.
 */
#include "game/Scripts/Packs/PackAmountPresenter.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "game/Scripts/Packs/PackCatalogue.h"

namespace vesk {

// The member to read is a template argument, so one body serves packs whose amounts have different
// names, such as Amount and TicketNum.
template <class Pack, int Pack::*kAmount>
void PackAmountPresenter<Pack, kAmount>::Describe(Fields& f) {
  f.Required("itemKind", _itemKind);
  f("amountTxt", _amountTxt);
}

template <class Pack, int Pack::*kAmount>
void PackAmountPresenter<Pack, kAmount>::Started() {
  if (const Pack* pack = GetData<PackCatalogue>().GetPack<Pack>(_itemKind)) _amountTxt->SetText(ToText(pack->*kAmount));
}

template class PackAmountPresenter<IAPItemGemPack, &IAPItemGemPack::Amount>;
template class PackAmountPresenter<IAPItemAdSkipTicket, &IAPItemAdSkipTicket::TicketNum>;

}  // namespace vesk
