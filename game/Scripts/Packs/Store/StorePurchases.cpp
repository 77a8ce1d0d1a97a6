#include "game/Scripts/Packs/Store/StorePurchases.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Events/GameEvents.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/Models/Player/ModelSpeedUpState.h"
#include "game/Scripts/Packs/PackCatalogue.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/Scripts/Packs/Store/StoreCatalogue.h"
#include "platform/Log.h"

namespace vesk {
namespace {

platform::Purchases& Store() { return *Platform().purchases; }

/// Nothing was charged: the store said so.
constexpr char kRefusedKey[] = "store_failed";
/// The store may yet take the payment, and then the purchase is delivered like any other.
constexpr char kNoAnswerKey[] = "store_no_answer";

}  // namespace

void StorePurchases::Describe(Fields& f) {
  f("failureNotice", _failureNotice);
  f("failureText", _failureText);
  f("noticeSeconds", _noticeSeconds);
  f("giveUpSeconds", _giveUpSeconds);
  f.Check(_giveUpSeconds > 0, "giveUpSeconds must be above 0");
}

// At the start, after the grant managers that come before it in the scene have begun to listen.
void StorePurchases::Started() {
  RememberOwned();
  Store().SetDeliveryListener([self = Ref(this)](const platform::Purchase& purchase) {
    if (self) self->Deliver(purchase);
  });
}

void StorePurchases::Destroyed() {
  if (Instance() == this) Store().SetDeliveryListener(nullptr);
}

void StorePurchases::Buy(const std::string& productId) {
  const StoreProduct* product = GetData<StoreCatalogue>().Find(productId);
  if (IsPending() || !product) return;
  _pendingRequest = ++_lastRequest;
  _pendingSeconds = 0;
  OnPendingChanged.Raise(true);
  const platform::Product offer{.id = product->Id,
                                .title = Localizer::Localize(product->Key),
                                .price = StoreCatalogue::PriceText(*product),
                                .isPermanent = product->Permanent.has_value()};
  Store().Buy(offer, [self = Ref(this), request = _pendingRequest, productId](platform::PurchaseOutcome outcome) {
    if (self) self->Answered(request, productId, outcome);
  });
}

void StorePurchases::Step() {
  if (_noticeSecondsLeft > 0) {
    _noticeSecondsLeft -= Time::RealDelta();
    if (_noticeSecondsLeft <= 0) _failureNotice->SetActive(false);
  }
  if (!IsPending()) return;
  _pendingSeconds += Time::RealDelta();
  if (_pendingSeconds < _giveUpSeconds) return;
  // Whatever the store takes later still comes through `Deliver`.
  EndPending();
  ShowFailure(kNoAnswerKey);
}

void StorePurchases::Answered(int request, const std::string& productId, platform::PurchaseOutcome outcome) {
  if (request != _pendingRequest) return;
  EndPending();
  if (outcome == platform::PurchaseOutcome::Bought) OnBought.Raise(productId);
  if (outcome == platform::PurchaseOutcome::Failed) ShowFailure(kRefusedKey);
}

// The grants save what they change, and the store forgets the purchase in the same frame: both reach the disk
// together, or neither does and the store hands the purchase over again at the next launch.
void StorePurchases::Deliver(const platform::Purchase& purchase) {
  const StoreProduct* product = GetData<StoreCatalogue>().Find(purchase.productId);
  if (!product) {
    // Kept by the store for a version of the game that knows it.
    platform::Log(platform::LogLevel::Warning, "The store delivered an unknown product: " + purchase.productId);
    return;
  }
  if (product->Pack) {
    if (const PackDefinition* pack = GetData<PackCatalogue>().GetPack(*product->Pack)) {
      PackDelivery::OnPackDelivered().Raise(*pack);
    }
  } else {
    GrantPermanent(*product);
  }
  Store().Finish(purchase.transactionId);
}

void StorePurchases::GrantPermanent(const StoreProduct& product) {
  PackDelivery::MarkOwned(*product.Permanent);
  if (*product.Permanent == IAPItemNonConsumableKind::PERMANENT_SPEED_UP) {
    auto& speedUp = GetModel<ModelSpeedUpState>();
    speedUp.Data.SetPermanent();
    speedUp.Save();
    GameEvents::OnSave().Raise();
  }
}

// The store keeps what was bought for good, even where the save has lost it.
void StorePurchases::RememberOwned() {
  for (const StoreProduct& product : GetData<StoreCatalogue>().Products()) {
    if (!product.Permanent || !Store().Owns(product.Id)) continue;
    PackDelivery::MarkOwned(*product.Permanent);
    const bool lostSpeedUp = *product.Permanent == IAPItemNonConsumableKind::PERMANENT_SPEED_UP &&
                             GetModel<ModelSpeedUpState>().Data.SpeedUpType != SpeedUpType::Permanent;
    if (lostSpeedUp) GrantPermanent(product);
  }
}

void StorePurchases::EndPending() {
  _pendingRequest = 0;
  OnPendingChanged.Raise(false);
}

void StorePurchases::ShowFailure(std::string_view textKey) {
  Localizer::Localize(*_failureText, textKey);
  _failureNotice->SetActive(true);
  _noticeSecondsLeft = _noticeSeconds;
}

}  // namespace vesk
