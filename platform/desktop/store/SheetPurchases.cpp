/*
 * Plays a shop whose purchases are confirmed on a sheet and recorded in a ledger in the storage.
 * `Buy` only queues a request; `Advance` presents it, counts down confirmed purchases, and posts
 * outcomes and deliveries to the main thread. A purchase stays in the ledger's unfinished list
 * from confirmation until `Finish`, so it may be delivered more than once, and a new listener gets
 * the whole list again. The ledger is read once, at construction, and rewritten after each change.
 */
#include "platform/desktop/store/SheetPurchases.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Storage.h"

namespace vesk::platform {
namespace {

using Json = nlohmann::json;

}  // namespace

SheetPurchases::SheetPurchases(Storage& storage, MainThread& mainThread) : _storage(storage), _mainThread(mainThread) {
  ReadLedger();
}

void SheetPurchases::SetDeliveryListener(Delivery delivery) {
  _delivery = std::move(delivery);
  // Starts again from the whole unfinished list, which includes purchases that an earlier listener
  // was given but never finished. Without a listener nothing waits here, and `_unfinished` still
  // has them.
  _toHandOver = _delivery ? _unfinished : std::vector<Purchase>{};
}

void SheetPurchases::Buy(const Product& product, std::function<void(PurchaseOutcome)> done) {
  // The request is dropped, so `done` is never called.
  if (_mode == ServiceMode::Hang) return;
  _requests.push_back({product, std::move(done)});
}

void SheetPurchases::Finish(const std::string& transactionId) {
  // Ownership is left alone: a permanent product stays in `_owned` after its transaction is
  // finished.
  std::erase_if(_unfinished, [&](const Purchase& purchase) { return purchase.transactionId == transactionId; });
  std::erase_if(_toHandOver, [&](const Purchase& purchase) { return purchase.transactionId == transactionId; });
  WriteLedger();
}

void SheetPurchases::Advance(float seconds) {
  if (_mode == ServiceMode::Hang) return;
  // The list is swapped out first, so a `Buy` made while a sheet is being presented waits for the
  // next call and does not disturb this loop.
  for (Request& request : std::exchange(_requests, {})) Answer(std::move(request));
  for (Processing& processing : _processing) processing.secondsLeft -= seconds;
  // Moves the purchases that have come through to the back. In steps of 0.4 seconds the remaining
  // time goes 1, 0.6, 0.2, -0.2, so the third step delivers.
  const auto through =
      std::partition(_processing.begin(), _processing.end(), [](const Processing& p) { return p.secondsLeft > 0; });
  for (Processing& processing : std::span(through, _processing.end())) {
    _toHandOver.push_back(processing.purchase);
    if (processing.done) _mainThread.Post([done = std::move(processing.done)] { done(PurchaseOutcome::Bought); });
  }
  _processing.erase(through, _processing.end());
  if (!_delivery) return;
  for (const Purchase& purchase : std::exchange(_toHandOver, {})) HandOver(purchase);
}

void SheetPurchases::Answer(Request request) {
  if (_mode == ServiceMode::Fail || !_sheet) {
    _mainThread.Post([done = std::move(request.done)] { done(PurchaseOutcome::Failed); });
    return;
  }
  // Copied because the capture below moves `request` away, perhaps before the first argument is
  // used.
  const Product product = request.product;
  _sheet->Present(product, [this, request = std::move(request)](bool confirmed) {
    if (confirmed) {
      Confirmed(request);
    } else {
      _mainThread.Post([done = request.done] { done(PurchaseOutcome::Cancelled); });
    }
  });
}

// Written at once, so that what is paid is on the disk with the frame that paid it.
void SheetPurchases::Confirmed(const Request& request) {
  // The counter is raised before use, so the first transaction of an empty ledger is "1".
  const Purchase purchase{.transactionId = std::to_string(++_lastTransaction), .productId = request.product.id};
  _unfinished.push_back(purchase);
  // Owned from the moment of payment, before the processing time is over.
  if (request.product.isPermanent) _owned.insert(purchase.productId);
  WriteLedger();
  _processing.push_back({.purchase = purchase, .done = request.done});
  Log(LogLevel::Info, "Bought, free of charge: " + purchase.productId);
}

void SheetPurchases::HandOver(const Purchase& purchase) {
  // Looked up again when the task runs, because the purchase may have been finished, or the
  // listener removed, since it was posted.
  _mainThread.Post([this, purchase] {
    const bool isUnfinished =
        std::ranges::find(_unfinished, purchase.transactionId, &Purchase::transactionId) != _unfinished.end();
    if (isUnfinished && _delivery) _delivery(purchase);
  });
}

void SheetPurchases::ReadLedger() {
  const std::string* text = _storage.Find(Store::Preferences, kLedgerKey);
  if (!text) return;
  try {
    const Json ledger = Json::parse(*text);
    const Json& last = ledger.at("last");
    // Refuses 2.5, and also 3000000000, which an `int` cannot hold.
    if (!last.is_number_integer() || !std::in_range<int>(last.get<std::int64_t>())) {
      throw std::invalid_argument("its last transaction is no number");
    }
    _lastTransaction = last.get<int>();
    const Json& unfinished = ledger.at("unfinished");
    const Json& owned = ledger.at("owned");
    // Without this an object would pass as a list, since iterating over one gives its values.
    if (!unfinished.is_array() || !owned.is_array()) throw std::invalid_argument("its purchases are no lists");
    for (const Json& entry : unfinished) {
      _unfinished.push_back({entry.at("transaction").get<std::string>(), entry.at("product").get<std::string>()});
    }
    for (const Json& id : owned) _owned.insert(id.get<std::string>());
    if (!IsWhole()) throw std::invalid_argument("it holds a purchase that this store could not have made");
  } catch (const std::exception& error) {
    // It holds what was paid for, so it is damage like any other value: the spare copy's takes its place, and the
    // player is told. Read as empty, it would take back what the player had bought.
    Log(LogLevel::Warning, std::string("The store's ledger is unreadable: ") + error.what());
    // An error part way through leaves the entries read so far, which must not count as purchases.
    _unfinished.clear();
    _owned.clear();
    _storage.ReportUnreadable(Store::Preferences, kLedgerKey);
  }
}

// Transactions are numbered from 1, each once, up to the last; every product has an id.
bool SheetPurchases::IsWhole() const {
  if (_lastTransaction < 0) return false;
  std::set<std::string> transactions;
  for (const Purchase& purchase : _unfinished) {
    int number = 0;
    const std::string& id = purchase.transactionId;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    // Comparing with the number written out again refuses "03", and the test of `end` refuses
    // "2x".
    if (error != std::errc() || end != id.data() + id.size() || id != std::to_string(number)) return false;
    // With a last transaction of 3, "1" and "3" pass, while "0", "4" and a second "1" do not.
    if (number < 1 || number > _lastTransaction || !transactions.insert(id).second) return false;
    if (purchase.productId.empty()) return false;
  }
  return std::ranges::none_of(_owned, &std::string::empty);
}

// After one permanent product "p" is paid, the text is
// {"last":1,"owned":["p"],"unfinished":[{"product":"p","transaction":"1"}]}. `ReadLedger` and
// `IsWhole` must accept whatever is written here, or the next launch reports damage.
void SheetPurchases::WriteLedger() {
  Json unfinished = Json::array();
  for (const Purchase& purchase : _unfinished) {
    unfinished.push_back({{"transaction", purchase.transactionId}, {"product", purchase.productId}});
  }
  const Json ledger{{"last", _lastTransaction}, {"unfinished", unfinished}, {"owned", _owned}};
  _storage.Set(Store::Preferences, kLedgerKey, ledger.dump());
}

}  // namespace vesk::platform
