/*
 * Adds up the worth of each drop at once and flies a coin for show, whose landing only refreshes
 * the counter and raises the collect event. Once the result is decided, OweCash keeps the sum on
 * record, and DropCash renews that record for late drops. The claim removes the record before
 * raising the mode's channel; a record left over from an earlier run is paid by PayOwedCash
 * instead.
 */
#include "game/Scripts/Coins/CashStack.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "framework/Architecture/Models/Common/ModelOtherSaveData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/CashStackView.h"
#include "game/Scripts/Battle/BattleModeConfig.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/MasterDatas/Decks/DeckInfo.h"
#include "game/Scripts/Models/Player/BonusStates.h"

namespace vesk {
namespace {

constexpr double kMinimumCash = 9;

/// The coins of a result that was shown and not yet claimed. A mode that is none of the three, or coins below nought
/// or not a number, count as damage.
struct OwedCash {
  void Describe(Fields& f) {
    f("Mode", Mode);
    f("Cash", Cash);
    // Relies on the modes being declared in a row from Classic to Event.
    f.Check(Mode >= ModeWQ::Classic && Mode <= ModeWQ::Event, "there is no such mode");
    f.Check(Cash >= 0 && std::isfinite(Cash), "no battle pays coins below nought");
  }

  ModeWQ Mode = ModeWQ::Classic;
  double Cash = 0;
};

// Names the record in the save, so under another key a result owed from before would not be found.
constexpr const char* kOwedKey = "OwedBattleCash";

/// Never restored from the cloud, where another device's result would be paid twice.
ModelOtherSaveData& Owed() { return GetModel<ModelOtherSaveData>(); }
constexpr float kAdMultiple = 2;

// Where a coin lands, in world units.
constexpr float kHopInwards = 0.5F;
constexpr float kScatter = 0.1F;

// A coin leaps most of the way, settles, rests, and then flies to the counter. Times are in seconds.
constexpr float kLeapShare = 0.8F;
constexpr float kGrowTime = 0.1F;
constexpr float kLeapTime = 0.3F;
constexpr float kSettleTime = 0.2F;
constexpr float kRestTime = 1;
constexpr float kFlyTime = 0.6F;

/// Beside the lane, on the nearer side, and a little towards the middle of the screen.
Vec2 DrawLanding(Vec2 from) {
  const StageReferrence& stage = *StageReferrence::Instance();
  const float top = stage.DropAreaTop->WorldPosition().y;
  const float bottom = stage.DropAreaBottom->WorldPosition().y;
  const float outwards = CosmeticRandom().Range(0.0F, kScatter);
  // From the middle line upwards it goes past the top, otherwise past the bottom: with the area
  // from 0 to 2, a kill at y 1.5 lands between 2 and 2.1.
  const float y = from.y >= (top + bottom) / 2 ? top + outwards : bottom - outwards;
  // A kill at x 3 lands around 2.5, give or take 0.1; one at exactly 0 goes to the right.
  const float x = from.x + (from.x > 0 ? -kHopInwards : kHopInwards) + CosmeticRandom().Range(-kScatter, kScatter);
  return {x, y};
}

}  // namespace

void CashStack::Describe(Fields& f) {
  f("onKillEnemy", _onKillEnemy);
  f("onHitCastle", _onHitCastle);
  f("cashStackView", _cashStackView);
  f("CollectCashEvent", _CollectCashEvent);
  f("ClaimBattleRewardCash", _classic.claim);
  f("ClaimRaceBattleRewardCash", _race.claim);
  f("ClaimEventBattleRewardCash", _event.claim);
  f("coin", _classic.coin);
  f("raceCoin", _race.coin);
  f("eventCoin", _event.coin);
}

void CashStack::Enabled() {
  _onKillEnemy->AddResponse(this, &CashStack::OnKillEnemy);
  _onHitCastle->AddResponse(this, &CashStack::OnHitCastle);
}

void CashStack::Disabled() {
  _onKillEnemy->RemoveResponse(this, &CashStack::OnKillEnemy);
  _onHitCastle->RemoveResponse(this, &CashStack::OnHitCastle);
}

// Does not touch a record from an earlier run. PayOwedCash has to come before the next OweCash,
// which writes over it.
void CashStack::SetUP(const DeckInfo& enemyDeck, ModeWQ mode, const BattleModeConfig& config) {
  _mode = mode;
  _hitCastleGain = enemyDeck.CastleData.HitCash;
  _coinAddRate = config.CoinAddRate;
  _adBoost = config.AdBoost;
  _cash = 0;
  _isOwed = false;
  SetCashText();
}

void CashStack::OnKillEnemy(Ref<Soldier> soldier) { DropCash(soldier->Cash, soldier->Position()); }

void CashStack::OnHitCastle() {
  DropCash(std::trunc(_hitCastleGain), StageReferrence::Instance()->CastleR->GetNode().WorldPosition());
}

void CashStack::DropCash(double cash, Vec2 position) {
  const bool hasBonus = GetModel<ModelBonusCashState>().Data.IsActivated();
  const float rate = _coinAddRate * (hasBonus ? GameConstant::Get().BonusCashMultiple : 1);
  const double value = rate * cash;
  // Counted before the coin flies, so two coins of 10 dropped together at the start both show, as
  // 20, when the first one lands.
  _cash += value;
  // A swing or a bullet may still land once the battle is decided, and the result will pay for it.
  if (_isOwed) OweCash();
  FlyCoin(value, position);
}

void CashStack::FlyCoin(double value, Vec2 from) {
  Node& coin = CurrentCurrency().coin.Instantiate(&GetNode(), from);
  const Vec2 fullScale = coin.Scale();
  coin.SetScale({});

  const Vec2 landing = DrawLanding(from);
  const Vec2 leap = from + (landing - from) * kLeapShare;
  // Read at the drop, so a counter that moves later is not followed.
  const Vec2 counter = _cashStackView->CoinIcon->GetNode().WorldPosition();
  // Append begins a stage and Join runs beside it: 0.3 + 0.2 + 1 + 0.6 makes 2.1 seconds from drop
  // to counter.
  Tween::Sequence(*this)
      .Append(Tween::MoveX(coin, leap.x, kLeapTime).SetEase(Ease::Linear))
      .Join(Tween::MoveY(coin, leap.y, kLeapTime).SetEase(Ease::OutQuart))
      .Join(Tween::Scale(coin, fullScale, kGrowTime).SetEase(Ease::InQuart))
      .Append(Tween::MoveX(coin, landing.x, kSettleTime).SetEase(Ease::Linear))
      .Join(Tween::MoveY(coin, landing.y, kSettleTime).SetEase(Ease::OutQuart))
      .AppendInterval(kRestTime)
      .Append(Tween::Move(coin, counter, kFlyTime).SetEase(Ease::InOutCirc))
      .OnComplete([this, value, coin = Ref(coin)] {
        coin->Destroy();
        Collect(value);
      });
}

void CashStack::Collect(double value) {
  SetCashText();
  SoundManager::Instance()->Play("coin");
  _CollectCashEvent->Raise(value);
}

void CashStack::SetCashText() { _cashStackView->SetCash(_cash); }

void CashStack::SetMinimumGuarantee() { _cash = std::max(_cash, kMinimumCash); }

void CashStack::Double() {
  // The minimum goes first: 4 coins become 9 and then 18 with no boost, where doubling first would
  // give 8 and then 9. A boost of 0.5 makes it 2.5 times.
  _cash *= _adBoost + kAdMultiple;
  SetCashText();
}

void CashStack::OweCash() {
  _isOwed = true;
  // Only the record gets the minimum; the running sum stays as it is, and a later call replaces
  // the record.
  Owed().SetData(kOwedKey, OwedCash{.Mode = _mode, .Cash = std::max(_cash, kMinimumCash)});
  Models::Instance()->SaveAtEndOfFrame();
}

void CashStack::ClaimCash() {
  _isOwed = false;
  // Removed before the channel is raised, so that PayOwedCash does not find the same result again.
  Owed().Data.SaveDic.Remove(kOwedKey);
  CurrentCurrency().claim->Raise(_cash);
  _cash = 0;
}

bool CashStack::PayOwedCash() {
  const std::optional<OwedCash> owed = Owed().GetData<std::optional<OwedCash>>(kOwedKey, std::nullopt);
  if (!owed) return false;
  Owed().Data.SaveDic.Remove(kOwedKey);
  // Pays by the mode on record, as the current one may be another by now.
  CurrencyOf(owed->Mode).claim->Raise(owed->Cash);
  return true;
}

const CashStack::Currency& CashStack::CurrencyOf(ModeWQ mode) const {
  if (mode == ModeWQ::Event) return _event;
  return mode == ModeWQ::Race ? _race : _classic;
}

}  // namespace vesk
