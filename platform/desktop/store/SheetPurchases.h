/// A store without money. It asks on its sheet, which says that nothing is charged, and keeps its ledger beside the
/// game's save, so that a purchase that was paid but not yet granted is handed over again by the next run.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/Purchases.h"

namespace vesk::platform {

class MainThread;
class Storage;

class SheetPurchases : public Purchases {
 public:
  /// The preference under which the ledger is kept.
  static constexpr char kLedgerKey[] = "StoreLedger";
  /// A paid purchase takes this long to come through, as it would from a real store.
  static constexpr float kProcessingSeconds = 1;

  SheetPurchases(Storage& storage, MainThread& mainThread);

  void SetDeliveryListener(Delivery delivery) override;
  void Buy(const Product& product, std::function<void(PurchaseOutcome)> done) override;
  void Finish(const std::string& transactionId) override;
  bool Owns(const std::string& productId) const override { return _owned.contains(productId); }

  void SetSheet(PurchaseSheet* sheet) override { _sheet = sheet; }
  void Advance(float seconds) override;
  /// A request that hung is never answered; what was paid comes through once the store answers again.
  void SetMode(ServiceMode mode) override { _mode = mode; }

 private:
  struct Request {
    Product product;
    std::function<void(PurchaseOutcome)> done;
  };
  struct Processing {
    Purchase purchase;
    std::function<void(PurchaseOutcome)> done;
    float secondsLeft = kProcessingSeconds;
  };

  void Answer(Request request);
  void Confirmed(const Request& request);
  void HandOver(const Purchase& purchase);
  /// A ledger that cannot be read, or that holds what this store could not have written, is reported as damage.
  void ReadLedger();
  bool IsWhole() const;
  void WriteLedger();

  Storage& _storage;
  MainThread& _mainThread;
  PurchaseSheet* _sheet = nullptr;
  ServiceMode _mode = ServiceMode::Ok;
  Delivery _delivery;

  std::vector<Request> _requests;
  std::vector<Processing> _processing;
  /// Paid and not yet finished, in the order paid. Those left from an earlier run go out again.
  std::vector<Purchase> _unfinished;
  std::vector<Purchase> _toHandOver;
  std::set<std::string> _owned;
  int _lastTransaction = 0;
};

}  // namespace vesk::platform
