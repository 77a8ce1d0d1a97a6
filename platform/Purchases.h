/// The store that sells products for money. It asks the player to confirm, takes the payment and hands over what
/// was bought, until the game says that it has granted it. Every answer comes on the main thread, on a later frame.
#pragma once

#include <functional>
#include <string>

#include "platform/ServiceMode.h"

namespace vesk::platform {

/// What the player is asked to pay for. The title and the price are for the store's own sheet, in the player's words.
struct Product {
  std::string id;
  std::string title;
  std::string price;
  /// Bought once and kept, as opposed to used up when it is granted.
  bool isPermanent = false;
};

/// A paid product that is yet to be granted.
struct Purchase {
  std::string transactionId;
  std::string productId;
};

enum class PurchaseOutcome { Bought, Cancelled, Failed };

/// Where a store without a screen of its own asks the player to confirm a purchase.
class PurchaseSheet {
 public:
  virtual ~PurchaseSheet() = default;

  virtual void Present(const Product& product, std::function<void(bool confirmed)> answered) = 0;
};

class Purchases {
 public:
  using Delivery = std::function<void(const Purchase&)>;

  virtual ~Purchases() = default;

  /// Hears every paid purchase: first those that an earlier run left ungranted, then each new one. Empty stops it.
  virtual void SetDeliveryListener(Delivery delivery) = 0;
  /// `done` hears how the request ended. What is bought goes to the delivery listener, and may come without `done`
  /// where the request was given up.
  virtual void Buy(const Product& product, std::function<void(PurchaseOutcome)> done) = 0;
  /// The purchase has been granted and is to be handed over no more. Called in the frame that saved the grant, so
  /// that the two reach the disk together.
  virtual void Finish(const std::string& transactionId) = 0;
  /// Whether a permanent product has been bought, in this run or an earlier one.
  virtual bool Owns(const std::string& productId) const = 0;

  /// Null takes the sheet away.
  virtual void SetSheet(PurchaseSheet* sheet) = 0;
  /// Once a frame, with its real length.
  virtual void Advance(float seconds) = 0;
  virtual void SetMode(ServiceMode mode) = 0;
};

}  // namespace vesk::platform
