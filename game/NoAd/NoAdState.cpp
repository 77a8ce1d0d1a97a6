/*
 * Combines two sources, ownership of permanent products and a stored end time, into one no-ad
 * answer kept in per-run static state. Starting subscribes to pack deliveries, reads the stored
 * term and then gives the app-open gate its question to ask. After that, deliveries can switch the
 * state on, and the frame step ends a term that runs out. Outside loading and expiry, listeners
 * are told only when the combined answer changes.
 */
#include "game/NoAd/NoAdState.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Ad/AdInitBase.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Services/Locator.h"
#include "framework/CloudSave/Preferences.h"
#include "framework/Util/DTTM.h"
#include "game/NoAd/AppOpenAdNoAdGate.h"
#include "game/Scripts/Packs/PackCatalogue.h"
#include "game/Scripts/Packs/PackDelivery.h"

namespace vesk {

void NoAdState::Describe(Fields& f) {
  f("noAdUnlimitedItems", _noAdUnlimitedItems);
  f("noAdLimitedItems", _noAdLimitedItems);
}

void NoAdState::Woke() {
  if (!CheckInstance()) return;
  GetNode().KeepAcrossScenes();
}

void NoAdState::Started() {
  PackDelivery::OnOwnedChanged().Add(this, &NoAdState::ApplyUnlimitedState);
  PackDelivery::OnPackDelivered().Add(this, &NoAdState::OnPackDelivered);
  Load();
  AppOpenAdNoAdGate::IsNoAd() = [] { return NoAdState::IsNoAd(); };
}

// The term is read in the device's time, so that a clock put forward ends it, as the player would expect.
void NoAdState::Load() {
  Static& state = State();
  // Text that is not a time is damage, and the spare copy's term takes its place.
  state.expiredTime = Preferences::GetTime(kExpiredTimeKey).value_or(DateTime::MinValue());
  const DateTime now = DTTM::Now();
  state.isLimited = state.expiredTime != DateTime::MinValue() && state.expiredTime > now;
  // Also clears the key when no term was stored, since `MinValue` lies before now.
  if (state.expiredTime <= now) Reset();
  ApplyUnlimitedState();
  state.onValueChanged.Raise(IsNoAd());
}

void NoAdState::Step() {
  Static& state = State();
  if (!state.isLimited || state.expiredTime >= DTTM::Now()) return;
  Reset();
  // The value raised can still be true, as a permanent product may be owned when the term ends.
  state.onValueChanged.Raise(IsNoAd());
}

void NoAdState::Reset() {
  Preferences::DeleteKey(kExpiredTimeKey);
  State().expiredTime = DateTime::MinValue();
  State().isLimited = false;
}

void NoAdState::ApplyUnlimitedState() {
  const bool wasNoAd = IsNoAd();
  // Worked out afresh from the owned products, so a product that is no longer owned stops
  // counting. One owned product is enough.
  State().isUnlimited = false;
  for (const IAPItemNonConsumableKind kind : _noAdUnlimitedItems) {
    if (!PackDelivery::IsOwned(kind)) continue;
    State().isUnlimited = true;
    break;
  }
  // Buying a permanent product during a timed term leaves the answer true, so nothing is raised.
  if (IsNoAd() != wasNoAd) State().onValueChanged.Raise(IsNoAd());
}

void NoAdState::OnPackDelivered(const PackDefinition& pack) {
  const bool wasNoAd = IsNoAd();
  SetExpiredTime(pack.Id());
  // Compares the answer, not the result of `SetExpiredTime`: lengthening a running term returns
  // true there but changes nothing for listeners.
  if (IsNoAd() == wasNoAd) return;
  State().onValueChanged.Raise(IsNoAd());
  if (IsNoAd()) Locator::Resolve<AdInitBase>()->HideBanner();
}

bool NoAdState::SetExpiredTime(const std::string& productId) {
  const auto& packs = GetData<PackCatalogue>();
  const IAPItemLimitedNoAd* timed = nullptr;
  for (const IAPItemConsumableKind kind : _noAdLimitedItems) {
    const PackDefinition* pack = packs.GetPack(kind);
    if (!pack || pack->Id() != productId) continue;
    // A listed pack with the right id that is not a timed one gives null, and the search goes on.
    timed = dynamic_cast<const IAPItemLimitedNoAd*>(pack);
    if (timed) break;
  }
  if (!timed) return false;

  const DateTime newEnd = DTTM::Now() + timed->Term();
  Static& state = State();
  // The term counts from now. A 7-day pack bought with 3 days left ends 7 days from now, not 10;
  // bought with 10 days left, it changes nothing.
  if (state.expiredTime >= newEnd) return false;
  state.expiredTime = newEnd;
  state.isLimited = true;
  // Committed with the frame, together with the store's record that the pack was granted.
  Preferences::SetString(kExpiredTimeKey, newEnd.ToText());
  return true;
}

}  // namespace vesk
