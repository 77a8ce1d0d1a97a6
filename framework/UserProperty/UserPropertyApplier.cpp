/*
 * Counts game events, ads and spending into the saved record, and copies each result to the
 * analytics service as a user property. `Started` fetches the models and then waits for the remote
 * services and for consent; `Init` runs when both are there, counts the session and the day, and
 * only then subscribes the handlers. A handler changes the record first and reads it back
 * afterwards, so the property carries the total after the change. First-session properties pass
 * through `SetInFirstSession`, which sends nothing from the second session on.
 */
#include "framework/UserProperty/UserPropertyApplier.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "framework/Ad/AdCallBacks.h"
#include "framework/Ad/AdRevenuePaid.h"
#include "framework/Architecture/Models/Wallet/ModelInventory.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Events/GameEvents.h"
#include "framework/GDPR/GDPRManager.h"
#include "framework/RemoteConfig/RemoteConfigFetch.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "framework/UserProperty/UserPropertyKey.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"

namespace vesk {
namespace {

namespace Key = UserPropertyKey;

// The entry's name in the remote configuration. The analytics property has its own spelling,
// `Key::SEGMENT_ID`.
constexpr char kSegmentKey[] = "SegmentID";

/// Numbers are written the same way in every locale.
template <class T>
void Set(const std::string& key, const T& value) {
  Platform().analytics->SetUserProperty(key, fmt::format("{}", value));
}

// Whole seconds: the part of a second is dropped. A time before 1970 gives a negative number.
std::int64_t SecondsSince1970(DateTime time) {
  return time.Ticks() / TimeSpan::kTicksPerSecond - platform::Clock::kSecondsBefore1970;
}

}  // namespace

// The models come first, because `Init` may go straight on to `Listen`, which uses `_inventory`
// and `_wallet`. A signal is awaited only if its condition is still open; with both met already,
// the direct call to `Init` starts the counting.
void UserPropertyApplier::Started() {
  GetNode().KeepAcrossScenes();
  _userProperty = &GetModel<ModelUserProperty>();
  _inventory = &GetModel<ModelInventory>();
  _wallet = &GetModel<ModelWalletDouble>();
  if (!RemoteServicesInit::IsInitialized()) RemoteServicesInit::OnInited().Add(this, &UserPropertyApplier::Init);
  if (!GDPRManager::IsConsentGiven()) GDPRManager::OnConsentGiven().Add(this, &UserPropertyApplier::Init);
  Init();
  // A fetch that ends later applies the segment again, over the one that `Init` set.
  RemoteConfigFetch::OnFetched().Add(this, &UserPropertyApplier::ApplySegment);
}

// Once the remote services are ready and the player has consented, so that the session's start and its properties are
// kept: nothing can be played before consent, so nothing goes uncounted meanwhile.
void UserPropertyApplier::Init() {
  // Whichever condition is met last gets through. If the services are ready first, that call
  // returns here and the one on consent goes on. `_isCounting` keeps a further call from counting
  // a second session.
  if (_isCounting || !RemoteServicesInit::IsInitialized() || !GDPRManager::IsConsentGiven()) return;
  _isCounting = true;
  RemoteServicesInit::OnInited().Remove(this, &UserPropertyApplier::Init);
  GDPRManager::OnConsentGiven().Remove(this, &UserPropertyApplier::Init);
  // The session is counted before anything is listened to, because `AddSessionCount` starts the
  // session's counters anew and would wipe events counted earlier. `SetInFirstSession` also needs
  // the new `SessionNumber`.
  CountSessionAndDay();
  Listen();
  ApplySegment();
}

// Uses one reading of the clock throughout, so on the first run `FirstOpenTime` and `LastOpenTime`
// are equal.
void UserPropertyApplier::CountSessionAndDay() {
  UserProperty& record = Record();
  const DateTime now = DateTime::Now();
  record.AddSessionCount();
  Set(Key::SESSIONS, record.SessionNumber);
  if (record.SessionNumber == 1) {
    record.FirstOpenTime = now;
    Set(Key::FIRST_OPEN_TIME, SecondsSince1970(now));
  }
  // Calendar dates are compared, not hours passed: runs at 23:50 and 00:10 fall on two days, runs
  // at 09:00 and 18:00 on one. A clock set back to an earlier date adds no day.
  if (record.LastOpenTime.Date() < now.Date()) {
    record.AddDayCount();
    Set(Key::DAYS, record.DayNumber);
  }
  // Must follow the comparison above, which needs the time of the previous run.
  record.LastOpenTime = now;
}

// Called once a run, behind the guard in `Init`. A second call would add the handlers again and
// count everything twice.
void UserPropertyApplier::Listen() {
  GameEvents::OnEvent().Add(this, &UserPropertyApplier::OnEvent);
  AdCallBacks::OnAdRevenuePaid().Add(this, &UserPropertyApplier::OnAdRevenue);
  AdCallBacks::Interstitial().OnOpen.Add(this, &UserPropertyApplier::OnInterstitial);
  AdCallBacks::Rewarded().OnReceivedReward.Add(this, &UserPropertyApplier::OnReceivedReward);
  _inventory->OnUseSuccess.Add(this, &UserPropertyApplier::OnItemUsed);
  _wallet->OnUseSuccess.Add(this, &UserPropertyApplier::OnCurrencyUsed);
}

// Runs from `Init` and after each fetch. If the entry is missing it throws before touching the
// record, so the earlier segment stays.
void UserPropertyApplier::ApplySegment() {
  const auto* segment = RemoteConfigFetch::GetRCValue<RCValueString>(kSegmentKey);
  if (!segment) throw std::logic_error("the remote configuration lists no text named SegmentID");
  Record().SegmentID = segment->AppliedValue;
  Set(Key::SEGMENT_ID, segment->AppliedValue);
}

// Counts under the level's id but sends the sum over all levels: a level's third start that is the
// player's 40th overall sends 40. Kinds not named here are ignored.
void UserPropertyApplier::OnEvent(const GameEvent& gameEvent) {
  UserProperty& record = Record();
  if (gameEvent.Name == EventKind::START) {
    record.AddStartCount(gameEvent.ID);
    Set(Key::START_COUNT, record.StartCount());
    SetInFirstSession(Key::START_COUNT_FIRST_SESSION, record.StartCountFirstSession);
  } else if (gameEvent.Name == EventKind::COMPLETE) {
    record.AddCompleteCount(gameEvent.ID);
    // Other modes count as completions but leave `LevelMax` alone. Replaying level 5 after
    // reaching 9 keeps 9, which is then sent again.
    if (gameEvent.Mode == GameMode::Normal) record.SetLevelMax(gameEvent.Level);
    Set(Key::COMPLETE_COUNT, record.CompleteCount());
    Set(Key::LEVEL_MAX, record.LevelMax);
    SetInFirstSession(Key::COMPLETES_COUNT_FIRST_SESSION, record.CompleteCountFirstSession);
  } else if (gameEvent.Name == EventKind::GAME_OVER) {
    record.AddGameOverCount(gameEvent.ID);
    Set(Key::GAME_OVER_COUNT, record.GameOverCount());
    SetInFirstSession(Key::GAMEOVER_COUNT_FIRST_SESSION, record.GameOverCountFirstSession);
  } else if (gameEvent.Name == EventKind::RETRY) {
    record.AddRetryCount(gameEvent.ID);
    Set(Key::RETRY_COUNT, record.RetryCount());
    SetInFirstSession(Key::RETRY_COUNT_FIRST_SESSION, record.RetryCountFirstSession);
  } else if (gameEvent.Name == EventKind::REVIVE) {
    record.AddReviveCount(gameEvent.ID);
    Set(Key::REVIVE_COUNT, record.ReviveCount());
    SetInFirstSession(Key::REVIVE_COUNT_FIRST_SESSION, record.ReviveCountFirstSession);
  }
}

void UserPropertyApplier::OnInterstitial(const std::string& name) {
  Record().AddInterCount(name);
  SetInFirstSession(Key::INTERS_FIRST_SESSION, Record().InterCountFirstSession);
  Set(Key::INTERS, Record().InterCount);
}

// Each reward received counts as one, however large it is; the second argument is unused.
void UserPropertyApplier::OnReceivedReward(const std::string& name, int) {
  Record().AddRewardCount(name);
  SetInFirstSession(Key::REWARDS_FIRST_SESSION, Record().RewardCountFirstSession);
  Set(Key::REWARDS, Record().RewardCount);
}

// Sends the running sum, not the single payment. `AddAmount` skips a value that isn't finite,
// which would otherwise spoil the saved sum for good.
void UserPropertyApplier::OnAdRevenue(const AdRevenuePaid& revenue) {
  UserProperty::AddAmount(Record().UserLtvIAA, revenue.Value);
  Set(Key::USER_LTV_IAA, Record().UserLtvIAA);
}

void UserPropertyApplier::OnItemUsed(InventoryItemKind kind, int count) {
  const std::string name(NameOf(kind));
  Record().AddUsedItemCount(name, count);
  // Each kind of item has a property of its own, the key followed by an underscore and the item's
  // name. The brackets make `"_" + name` a string first, since two character arrays can't be
  // added.
  Set(Key::USED_ITEM_COUNT + ("_" + name), Record().GetUsedItemCount(UserProperty::TOTAL_COUNT_ID, name));
}

// Only `Cash` is counted. The property is the amount spent, not the number of purchases: 2.5 and
// then 1.5 make 4.
void UserPropertyApplier::OnCurrencyUsed(CurrencyKindDouble kind, double amount) {
  if (kind != CurrencyKindDouble::Cash) return;
  Record().AddUsedCurrencyInGame(amount);
  Set(Key::USED_CURRENCY_IN_GAME, Record().UsedCurrencyInGameAmount);
}

// After the first session the property keeps the last value sent during it.
void UserPropertyApplier::SetInFirstSession(const char* key, int value) {
  if (Record().SessionNumber == 1) Set(key, value);
}

// A reference into the model, so that changes land in the record itself. `Started` must have run,
// as the pointer is null until then.
UserProperty& UserPropertyApplier::Record() const { return _userProperty->Data; }

}  // namespace vesk
