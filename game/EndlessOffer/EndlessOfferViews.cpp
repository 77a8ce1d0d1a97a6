/*
 * Shows the offer and turns taps into claims. The button follows the model through game events and
 * opens the pop-up; the list builds one panel for each of the next viewNum steps, with the first
 * unlocked. A free step is taken by a tap through Receive, a paid one is reported by OnStepBought
 * after its delivery, and both end in ClaimAnimation. The model has already moved on when that
 * animation starts, so the animation only brings the panels back in line with it. The list's touch
 * blocker marks a running animation and keeps a second claim out.
 */
#include "game/EndlessOffer/EndlessOfferViews.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Events/GameEvents.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/UI/CashStackView.h"
#include "game/EndlessOffer/EndlessOfferData.h"
#include "game/EndlessOffer/EndlessOfferPurchaseManager.h"
#include "game/EndlessOffer/ModelEndlessOffer.h"
#include "game/Scripts/Packs/Store/StoreBuyButton.h"

namespace vesk {
namespace {

constexpr float kIconSeconds = 0.5F;
constexpr float kPauseSeconds = 1;
constexpr float kIconRowWidth = 600;
/// The first panel shrinks away in a quarter of a second.
constexpr float kShrinkSpeed = 4;

}  // namespace

// The button

void EndlessOfferButton::Describe(Fields& f) {
  f("button", _button);
  f("batchObj", _batchObj);
  f.Optional("grayObj", _grayObj);
}

ModelEndlessOffer& EndlessOfferButton::Model() { return GetModel<ModelEndlessOffer>(); }

// Draws the button before it listens, so its first state comes from the model and later changes
// come by event.
void EndlessOfferButton::Started() {
  _button->OnClick.Add(this, [this] {
    if (isEnable) Model().OpenPop();
  });
  ViewUpdate();
  GameEvents::OnEvent().Add(this, &EndlessOfferButton::OnEvent);
  _isListening = true;
}

void EndlessOfferButton::Destroyed() {
  // The flag keeps a button that is destroyed before Started from removing a handler it never
  // added.
  if (_isListening) GameEvents::OnEvent().Remove(this, &EndlessOfferButton::OnEvent);
}

// Runs whenever the button is enabled. It starts the offer the first time it finds it unlocked;
// while the offer is open, it may bring up the pop-up by itself.
void EndlessOfferButton::OnCheck() {
  if (!GameConstant::Get().EnableEndlessOffer) return;
  ModelEndlessOffer& model = Model();
  if (!isEnable) {
    // The unlock was already seen, so the offer is in its closed hours. The events redraw the
    // button when that changes.
    if (isUnlock) return;
    isUnlock = model.IsUnlock();
    if (!isUnlock) return;
    SetBatchAvtive(true);
    StartEndlessOffer();
    ViewUpdate();
    return;
  }
  if (model.IsFourceOpen()) model.FourceOpenPop();
}

void EndlessOfferButton::ViewUpdate() {
  if (!GameConstant::Get().EnableEndlessOffer) {
    _button->GetNode().SetActive(false);
    return;
  }
  ModelEndlessOffer& model = Model();
  // IsEnable may start the offer, and the start event then comes back here through OnEvent. The
  // inner call finds an end time that lies ahead, so it goes no deeper.
  isEnable = model.IsEnable();
  isUnlock = model.IsUnlock();
  _button->GetNode().SetActive(isUnlock);
  // Gray marks the state between: unlocked, and so visible, but closed for now.
  for (const Ref<Node>& gray : _grayObj) {
    if (gray) gray->SetActive(!isEnable);
  }
  SetBatchAvtive(model.IsBatch());
}

void EndlessOfferButton::CheckBatch() { SetBatchAvtive(Model().IsBatch()); }

void EndlessOfferButton::SetBatchAvtive(bool v) { _batchObj->SetActive(v); }

void EndlessOfferButton::StartEndlessOffer() { Model().StartEndlessOffer(); }

void EndlessOfferButton::OnEvent(const GameEvent& gameEvent) {
  const std::string& name = gameEvent.Name;
  // A play counts however it ended, since the count decides when the pop-up comes by itself.
  if (name == EventKind::COMPLETE || name == EventKind::RETIRE || name == EventKind::GAME_OVER) {
    Model().AddCompleteNum();
  } else if (name == ModelEndlessOffer::ENDLESS_OFFER_START) {
    ViewUpdate();
  } else if (name == ModelEndlessOffer::ENDLESS_OFFER_RECIVE) {
    CheckBatch();
  } else if (name == ModelEndlessOffer::ENDLESS_OFFER_FINISH) {
    // The event is raised while the old end time still stands. IsEnable, called in this redraw,
    // moves the model to the next period, so the button already shows the new state before the
    // pop-up is closed.
    ViewUpdate();
    if (const auto popUp = PopUpManager::Instance()->Get<PopUpBase>(PopUpKey::EndlessOffer)) popUp->Close();
  }
}

// The timer

std::string EndlessOfferTimeView::TimeLeft() { return GetModel<ModelEndlessOffer>().GetTimer(); }

void EndlessOfferTimeView::EndIfOver() { GetModel<ModelEndlessOffer>().CheckFinish(); }

// An item, a chest and a panel

void EndlessOfferItem::Describe(Fields& f) {
  f("IconImage", IconImage);
  f("NumText", NumText);
  f.Optional("Animator", Animator);
}

void EndlessOfferItem::SetItem(const ItemCountData& item) {
  IconImage->SetSprite(item.GetSprite());
  NumText->SetText(ToText(item.Count));
}

void EndlessOfferChest::Describe(Fields& f) {
  ItemChest::Describe(f);
  f.Optional("button", _button);
}

// The panel's own tap opens and closes the chest; the chest's button would take that tap from it.
void EndlessOfferChest::Started() {
  if (_button) _button->GetNode().Destroy();
}

void EndlessOfferContents::Describe(Fields& f) {
  f("panelButton", _panelButton);
  f("button", button);
  f("text", _text);
  f("buy", _buy);
  f("lockImage", _lockImage);
  f("touchBlocker", _touchBlocker);
  f("chestTemplate", _chestTemplate);
  f("itemParent", _itemParent);
  f("itemTemplate", _itemTemplate);
  f("Animator", Animator);
}

void EndlessOfferContents::Started() {
  // Each tap restarts the five seconds, also one that closes the chest. A panel whose step has
  // three items or fewer has no chest, and its tap does nothing.
  _panelButton->OnClick.Add(this, [this] {
    if (!_endlessOfferChest) return;
    closeTimer = kChestOpenSeconds;
    _endlessOfferChest->PopOpenClose();
  });
}

// The timer starts at five seconds even before a tap, so it can run out on a chest that was never
// opened. Close ignores a chest that is already shut.
void EndlessOfferContents::Step() {
  if (!_endlessOfferChest || closeTimer <= 0) return;
  closeTimer -= Time::Delta();
  if (closeTimer <= 0) _endlessOfferChest->Close();
}

// Fills a new panel, once: a second call for a free step would add another click handler. The
// panel keeps a pointer to the step, not a copy, so the ladder must outlive it.
void EndlessOfferContents::SetData(const EndlessOfferRewardData& step) {
  Data = &step;
  IsPurchase = step.IsPurchase;
  // A free step is taken with a tap; a paid one only by the delivery of its pack, which its own button buys.
  button->GetNode().SetActive(!IsPurchase);
  _buy->GetNode().SetActive(IsPurchase);
  if (IsPurchase) {
    _text->SetText("-");
    _buy->SetPack(step.Type);
  } else {
    Localizer::Localize(*_text, "free");
    // OnClick is looked up at the tap, so the list may set it after this call, as AddContents
    // does.
    button->OnClick.Add(this, [this] {
      if (OnClick) OnClick();
    });
  }
  _itemParent->DestroyChildren();
  _endlessOfferItemList.clear();
  for (const ItemCountData& item : step.ItemDataList) {
    EndlessOfferItem& view = _itemTemplate.Instantiate(_itemParent.Get());
    view.SetItem(item);
    _endlessOfferItemList.emplace_back(&view);
  }
  // Three items stay in the row; with four, all four move into the chest, not just the one too
  // many. The chest is made after the items because SetItems takes over their finished views.
  if (std::ssize(_endlessOfferItemList) > kItemsWithoutChest) {
    EndlessOfferChest& chest = _chestTemplate.Instantiate(_itemParent.Get());
    chest.SetItems(_endlessOfferItemList);
    _endlessOfferChest = &chest;
  }
}

void EndlessOfferContents::Unlock() {
  _lockImage->SetActive(false);
  _touchBlocker->SetActive(false);
}

// The list

void EndlessOfferListView::Describe(Fields& f) {
  f("touchBlocker", _touchBlocker);
  f("itemTemplate", _itemTemplate);
  f("endlessOfferItemParent", _endlessOfferItemParent);
  f("itemParent", _itemParent);
  f("panelTemplate", _panelTemplate);
  f("viewNum", viewNum);
  f("cashStackView", _cashStackView);
  f.Check(viewNum > 0, "viewNum must be above 0");
}

ModelEndlessOffer& EndlessOfferListView::Model() { return GetModel<ModelEndlessOffer>(); }

// Builds the list anew at each showing, as steps may have been taken while it was hidden and
// unheard. The blocker is cleared first, because one left on would make Receive and OnStepBought
// return at once.
void EndlessOfferListView::Enabled() {
  EndlessOfferPurchaseManager::OnStepBought().Add(this, &EndlessOfferListView::OnStepBought);
  GetModel<ModelWalletDouble>().OnValueChanged.Add(this, &EndlessOfferListView::OnBalanceChanged);
  _touchBlocker->SetActive(false);
  ViewUpdate();
}

void EndlessOfferListView::Disabled() {
  EndlessOfferPurchaseManager::OnStepBought().Remove(this, &EndlessOfferListView::OnStepBought);
  GetModel<ModelWalletDouble>().OnValueChanged.Remove(this, &EndlessOfferListView::OnBalanceChanged);
}

void EndlessOfferListView::OnBalanceChanged(CurrencyKindDouble kind, double /*previous*/, double current) {
  if (kind == CurrencyKindDouble::Gem) _cashStackView->SetCash(current);
}

// With 2 steps taken and viewNum at 4, the panels show steps 2 to 5. The check that viewNum is
// above 0 is what makes the front panel below exist.
void EndlessOfferListView::ViewUpdate() {
  _itemParent->DestroyChildren();
  _endlessOfferPanelList.clear();
  const int first = Model().ReciveCnt();
  for (int index = first; index < first + viewNum; ++index) AddContents(index);
  _endlessOfferPanelList.front()->Unlock();
  _cashStackView->SetCash(GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem));
}

// Appends the panel for a step. The index may lie past the end of the ladder, where GetRewardData
// wraps it. The name is the panel's place in the list, not the step's index.
void EndlessOfferListView::AddContents(int index) {
  EndlessOfferContents& panel = _panelTemplate.Instantiate(_itemParent.Get());
  panel.GetNode().SetName(Format("step-{0}", _endlessOfferPanelList.size()));
  panel.SetData(Model().GetRewardData(index));
  panel.OnClick = [this] { Receive(); };
  _endlessOfferPanelList.emplace_back(&panel);
}

// Pays and saves before anything moves, so a player who leaves during the animation loses nothing.
// A locked or paid first panel never reaches the payment.
void EndlessOfferListView::Receive() {
  if (_touchBlocker->IsActive() || _endlessOfferPanelList.empty()) return;
  const EndlessOfferContents& first = *_endlessOfferPanelList.front();
  if (!first.Data || first.IsPurchase) return;
  // A copy, because the animation runs over many frames and needs the items after this call has
  // returned.
  std::vector<ItemCountData> items = first.Data->ItemDataList;
  EndlessOfferPurchaseManager::TakeFirstStep();
  _touchBlocker->SetActive(true);
  Run(ClaimAnimation(std::move(items)));
}

// A paid step was granted, wherever the player was: here it only moves on.
void EndlessOfferListView::OnStepBought() {
  if (_touchBlocker->IsActive() || _endlessOfferPanelList.empty()) return;
  const EndlessOfferContents& first = *_endlessOfferPanelList.front();
  // A first panel with a free step is not the one that was bought.
  if (!first.Data || !first.IsPurchase) return;
  _touchBlocker->SetActive(true);
  Run(ClaimAnimation(first.Data->ItemDataList));
}

// Shows the items one after another, then swaps the first panel for a new last one. It waits
// between frames, so nodes can vanish meanwhile; the icons and the shrinking panel are tested
// again before use.
Routine EndlessOfferListView::ClaimAnimation(std::vector<ItemCountData> items) {
  std::vector<Ref<EndlessOfferItem>> icons;
  for (const ItemCountData& item : items) {
    EndlessOfferItem& icon = _itemTemplate.Instantiate(_endlessOfferItemParent.Get());
    icon.SetItem(item);
    icon.GetNode().SetActive(false);
    icons.emplace_back(&icon);
  }
  // Spreads the icons evenly about the middle: two items give a step of 200 and places -100 and
  // 100, three give 150 and places -150, 0 and 150.
  const float step = kIconRowWidth / static_cast<float>(icons.size() + 1);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (!icons[i]) continue;
    Node& node = icons[i]->GetNode();
    node.SetActive(true);
    if (icons[i]->Animator) icons[i]->Animator->SetTrigger("pop");
    const Vec2 at = node.AnchoredPosition();
    node.SetAnchoredPosition({step * static_cast<float>(i + 1) - kIconRowWidth / 2, at.y});
    co_await Seconds{kIconSeconds};
  }
  co_await Seconds{kPauseSeconds};

  Ref<EndlessOfferContents> first = _endlessOfferPanelList.front();
  if (first->Animator) first->Animator->SetTrigger("close");
  // The taken step is already counted, hence the 1 less. With four panels for steps 0 to 3, the
  // count is now 1 and the new panel gets step 4.
  AddContents(viewNum + Model().ReciveCnt() - 1);
  if (const auto& added = _endlessOfferPanelList.back(); added->Animator) added->Animator->SetTrigger("open");
  const Vec2 size = first->GetNode().Size();
  // Ends early if the panel is destroyed on the way.
  for (float t = 0; t < 1 && first; t += kShrinkSpeed * Time::Delta()) {
    first->GetNode().SetSize({size.x, (1 - t) * size.y});
    co_await NextFrame{};
  }
  if (first) first->GetNode().Destroy();
  // Goes by place, so the entry leaves the list even when its node is already gone. The panel
  // added above keeps the list from being empty, even with viewNum at 1.
  _endlessOfferPanelList.erase(_endlessOfferPanelList.begin());
  // Every panel has moved up one place; the new one was named step-4 and becomes step-3.
  for (std::size_t i = 0; i < _endlessOfferPanelList.size(); ++i) {
    _endlessOfferPanelList[i]->GetNode().SetName(Format("step-{0}", i));
  }
  _endlessOfferPanelList.front()->Unlock();
  for (const Ref<EndlessOfferItem>& icon : icons) {
    if (icon) icon->GetNode().Destroy();
  }
  // Comes last, so the next claim finds the new first panel unlocked and in front.
  _touchBlocker->SetActive(false);
}

}  // namespace vesk
