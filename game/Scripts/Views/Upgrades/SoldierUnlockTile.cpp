/*
 * Shows one soldier either as locked with a price or as unlocked, and answers each tap with a
 * purchase or with the reason it is refused. `SetUP` fills the tile and stores the callback, and
 * the setters can later change single states without it. The active state of `_unlock` doubles as
 * the result of a purchase: `OnClick` runs the callback and then reads that node. Whether a battle
 * has been fought is asked afresh each time it matters.
 */
#include "game/Scripts/Views/Upgrades/SoldierUnlockTile.h"

#include "engine/assets/Fields.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "framework/UserProperty/ModelUserProperty.h"
#include "framework/Util/DoubleExtentions.h"
#include "game/Scripts/MasterDatas/Decks/SoldierData.h"
#include "game/Scripts/UIs/Widgets/LockNotice.h"

namespace vesk {
namespace {

constexpr float kPopFrom = 0.75F;
constexpr float kPopSeconds = 0.45F;

bool HasBattled() { return ModelUserProperty::GetBattleCount() > 0; }

}  // namespace

void SoldierUnlockTile::Describe(Fields& f) {
  f("lock", _lock);
  f("unlock", _unlock);
  f("name", _name);
  f("icons", _icons);
  f("unlockCost", _unlockCost);
  f("unlockButton", _unlockButton);
  f("card", _card);
  f("effect", _effect);
  f("joined", _joined);
  f("lockObj", _lockObj);
  f("tutorialArrow", _tutorialArrow);
}

void SoldierUnlockTile::Woke() {
  _unlockButton->OnClick.Add(this, &SoldierUnlockTile::OnClick);
  // A refused tap on the button and a tap on the card around it get the same answer.
  _unlockButton->OnRefused.Add(this, &SoldierUnlockTile::AnswerLockedTap);
  _card->OnClick.Add(this, &SoldierUnlockTile::AnswerLockedTap);
}

// Left showing, the effect would play again whenever the tab opens, and a pop cut short would leave the card small.
void SoldierUnlockTile::Disabled() {
  _effect->SetActive(false);
  _unlock->SetScale({1, 1});
}

void SoldierUnlockTile::SetUP(const BaseSoldierInfo& soldier, const Sprite& icon, double unlockCost, bool isUnlocked,
                              bool isUnlockable, std::function<void()> callback) {
  // The plain name stands in when the key has no translation.
  _soldierName = Localizer::CanLocalize(soldier.NameKey) ? Localizer::Localize(soldier.NameKey) : soldier.Name;
  _name->SetText(_soldierName);
  for (const Ref<Image>& image : _icons) image->SetSprite(icon);
  // Kept as a number for the notice that names the missing coins.
  _cost = unlockCost;
  _unlockCost->SetText(ToBigNumString(unlockCost));
  SetUnlockState(isUnlocked);
  SetUnlockableState(isUnlockable);
  SetBuyLock(!HasBattled());
  // Before the first battle the lock object takes the stage and the price is hidden.
  _unlockCost->GetNode().SetActive(HasBattled());
  _callback = std::move(callback);
}

void SoldierUnlockTile::SetUnlockState(bool isUnlocked) {
  _unlock->SetActive(isUnlocked);
  _lock->SetActive(!isUnlocked);
}

void SoldierUnlockTile::SetUnlockableState(bool isUnlockable) {
  // Being able to pay is not enough, so callers may pass affordability alone.
  _unlockButton->SetInteractable(isUnlockable && HasBattled());
}

void SoldierUnlockTile::SetBuyLock(bool isLock) { _lockObj->SetActive(isLock); }

void SoldierUnlockTile::SetArrow(bool isActive) { _tutorialArrow->SetActive(isActive); }

void SoldierUnlockTile::AnswerLockedTap() {
  // With the button enabled, a tap on the card has nothing missing to report.
  if (_unlockButton->Interactable()) return;
  LockNotice::Answer(*_lock, HasBattled() ? Localizer::Localize("lock_line_coins", ToBigNumString(_cost))
                                          : Localizer::Localize("lock_line_first_battle"));
}

void SoldierUnlockTile::PlayEffect() {
  Localizer::Localize(*_joined, "soldier_joined", _soldierName);
  // Switching it off first makes the effect start over even if it is still showing.
  _effect->SetActive(false);
  _effect->SetActive(true);
  _unlock->SetScale({kPopFrom, kPopFrom});
  // The card grows from three quarters to full size, and `OutBack` carries it slightly past that
  // before it settles.
  Tween::Scale(*_unlock, {1, 1}, kPopSeconds).SetEase(Ease::OutBack);
}

void SoldierUnlockTile::OnClick() {
  // A copy, because paying sets this tile up afresh.
  if (const auto callback = _callback) callback();
  // A purchase that did not go through has nothing to celebrate.
  if (_unlock->IsActive()) PlayEffect();
}

}  // namespace vesk
