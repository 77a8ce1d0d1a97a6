/// The only writer of the `UserProperty` counters, which it mirrors to the analytics service. It counts from the moment
/// that the remote services are ready and the player has consented to the end of the run.
#pragma once

#include <string>

#include "framework/Architecture/Models/Wallet/ItemKinds.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class ModelInventory;
class ModelUserProperty;
class ModelWalletDouble;
class UserProperty;
struct AdRevenuePaid;
struct GameEvent;

class UserPropertyApplier : public SingletonBehaviour<UserPropertyApplier> {
 private:
  void Started() override;

  void Init();
  void CountSessionAndDay();
  void Listen();
  void ApplySegment();

  void OnEvent(const GameEvent& gameEvent);
  void OnInterstitial(const std::string& name);
  void OnReceivedReward(const std::string& name, int count);
  void OnAdRevenue(const AdRevenuePaid& revenue);
  void OnItemUsed(InventoryItemKind kind, int count);
  void OnCurrencyUsed(CurrencyKindDouble kind, double amount);

  void SetInFirstSession(const char* key, int value);
  UserProperty& Record() const;

  ModelUserProperty* _userProperty = nullptr;
  ModelInventory* _inventory = nullptr;
  ModelWalletDouble* _wallet = nullptr;
  bool _isCounting = false;
};

}  // namespace vesk
