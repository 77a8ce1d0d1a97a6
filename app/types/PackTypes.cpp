/*
 * Registers what the shop sells and how a purchase reaches the player: the pack catalogue, the
 * kinds of item, the views that offer them, and the managers and states that follow a purchase.
 * The classes come from several folders, so a header's place does not tell which function adds its
 * types. Endless offers and the season pass have functions of their own.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Scripts/Packs/BundlePackViewPresenter.h"
#include "game/Scripts/Packs/ChapterPackBtn.h"
#include "game/Scripts/Packs/Grants/BonusStateManagers.h"
#include "game/Scripts/Packs/Grants/CheckSkillEnergyPurchase.h"
#include "game/Scripts/Packs/Grants/ShopGemPurchaseManager.h"
#include "game/Scripts/Packs/Grants/StoryPackPurchaseManager.h"
#include "game/Scripts/Packs/Grants/TicketPurchaseManager.h"
#include "game/Scripts/Packs/OneTime/OneTimePackOwnedState.h"
#include "game/Scripts/Packs/OneTime/OneTimePackViews.h"
#include "game/Scripts/Packs/PackAmountPresenter.h"
#include "game/Scripts/Packs/PackCatalogue.h"
#include "game/Scripts/Packs/Store/StoreBuyButton.h"
#include "game/Scripts/Packs/Store/StoreCatalogue.h"
#include "game/Scripts/Packs/Store/StorePurchases.h"
#include "game/Scripts/Packs/StoryupPurchseButton.h"
#include "game/Scripts/Packs/StoryupTimeView.h"
#include "game/Scripts/PopUps/Shop/PopUpItemLack.h"
#include "game/Scripts/PopUps/Shop/PopUpStoryupPurchase.h"
#include "game/Scripts/Progression/Grants/BundlePurchaseManager.h"
#include "game/Scripts/Screens/ScreenShop.h"
#include "game/Scripts/Shop/BonusStateViews.h"
#include "game/Scripts/Shop/ShopBadgePresenter.h"
#include "game/Scripts/Shop/ShopButton.h"
#include "game/Scripts/Shop/ShopTiles.h"
#include "game/Scripts/Views/RankUp/StoryPackPresenter.h"
#include "game/Scripts/Views/RankUp/StoryPackView.h"

namespace vesk {

void AddPackTypes(TypeRegistry& types) {
  // The seven IAPItem types are spread over this call and the next two; none has a header of its
  // own name.
  types.Add<PackCatalogue, PackDefinition, IAPItemBundle, IAPItemGemPack, IAPItemSkillEnergyPack>();
  types.Add<IAPItemLimitedBonusPack, IAPItemAdSkipTicket, IAPItemMergeGameCash>();
  types.Add<IAPItemLimitedNoAd>();
  types.Add<BundlePackViewPresenter, GemPackAmountPresenter, AdSkipAmountPresenter>();
  // StoryPackPresenter and StoryPackView are declared with the rank-up views, yet they belong here
  // and not in AddProgressionTypes.
  types.Add<StoryPackPresenter, StoryPackView, ChapterPackBtn>();
  types.Add<StoryupTimeView, StoryupPurchseButton, PopUpStoryupPurchase>();
  // BundlePurchaseManager sits under Progression, while the others here sit under Packs.
  types.Add<BundlePurchaseManager, ShopGemPurchaseManager, TicketPurchaseManager, CheckSkillEnergyPurchase>();
  types.Add<StoryPackPurchaseManager>();
  types.Add<StoreCatalogue, StorePurchases, StoreBuyButton, ShopButton, ShopButtonPresenter, ScreenShop>();
  types.Add<BonusCashStateManager, BonusProductStateManager, BonusCashTimeView, BonusProductTimeView>();
  types.Add<BonusStateViewPresenter, ShopItemBonusCashStateView, ShopItemBonusProductStateView>();
  types.Add<ShopCardPresenter, ShopTileByCoinView>();
  types.Add<OneTimePackOwnedState, OneTimePackPresenter, OneTimePackTimeButton, OneTimePackTimeView>();
  // PopUpOpenShop has no header of its own name and comes in through those above.
  types.Add<PopUpOpenShop, PopUpItemLack>();
  types.Add<ShopBadgePresenter>();
}

}  // namespace vesk
