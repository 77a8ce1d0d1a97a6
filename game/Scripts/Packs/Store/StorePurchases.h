/// The game's side of the store. It asks for one purchase at a time, and hands every paid one to the features that
/// grant it, so it sits on a node that is never hidden: a purchase is granted whatever screen is open.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "framework/Architecture/SingletonBehaviour.h"
#include "platform/Purchases.h"

namespace vesk {

class Label;
struct StoreProduct;

class StorePurchases : public SingletonBehaviour<StorePurchases> {
 public:
  void Describe(Fields& f) override;

  /// Does nothing while another purchase is under way, or for a product that the store does not sell.
  void Buy(const std::string& productId);
  bool IsPending() const { return _pendingRequest != 0; }

  Signal<bool> OnPendingChanged;
  /// The product's purchase was paid; its goods may come in a later frame.
  Signal<const std::string&> OnBought;

 private:
  void Started() override;
  void Destroyed() override;
  void Step() override;

  void Answered(int request, const std::string& productId, platform::PurchaseOutcome outcome);
  void Deliver(const platform::Purchase& purchase);
  void GrantPermanent(const StoreProduct& product);
  void RememberOwned();
  void EndPending();
  void ShowFailure(std::string_view textKey);

  /// Shown for a while when a purchase fails or the store does not answer.
  Ref<Node> _failureNotice;
  /// The notice's words, which tell a refusal from a store that has not answered.
  Ref<Label> _failureText;
  float _noticeSeconds = 3;
  /// A store that has not answered by then is given up on, so that the shop can be used again.
  float _giveUpSeconds = 20;

  int _lastRequest = 0;
  int _pendingRequest = 0;
  float _pendingSeconds = 0;
  float _noticeSecondsLeft = 0;
};

}  // namespace vesk
