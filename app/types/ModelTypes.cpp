/*
 * Registers the model lists and the models for levels, wallets, inventory and remote settings,
 * along with the views of wallet and lives.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/Ad/AdWatchCounter.h"
#include "framework/Architecture/Models/Levels/ModelLevelOrder.h"
#include "framework/Architecture/Models/ModelListDefault.h"
#include "framework/Architecture/Models/Wallet/ItemConfig.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Models/Wallet/ModelWallet.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Life/LifeRecoveringStateUpdater.h"
#include "framework/Life/LifeView.h"
#include "framework/Life/PopUpNoMoreLife.h"
#include "game/Scripts/Loading/ModelListBromtels.h"
#include "game/Scripts/Models/ModelRemoteConfig.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/UIs/Wallet/WalletPresenter.h"
#include "game/Scripts/UIs/Wallet/WalletViewDouble.h"

namespace vesk {

void AddModelTypes(TypeRegistry& types) {
  types.Add<ModelListDefault, ModelListBromtels, ModelRemoteConfig, ModelLevelOrder>();
  // ModelWallet and ModelWalletDouble are separate types and both need an entry. The two item
  // configs have no headers of their own names.
  types.Add<ModelWalletDouble, ModelInventory, ModelWallet, ModelCurrencyItemConfig, ModelInventoryItemConfig>();
  // AdWatchCounter is declared in the advert folder but is added with the models, so AddAdTypes
  // does not list it.
  types.Add<PlayModeManager, WalletViewDouble, WalletPresenter, AdWatchCounter>();
  types.Add<LifeRecoveringStateUpdater, LifeView, LifeViewPresenter, PopUpNoMoreLife>();
}

}  // namespace vesk
