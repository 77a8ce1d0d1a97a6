/// The paid draw that the card, skill and hero draws share: the price check, the spend, the save, the opening of the
/// result, the announcements of a first draw and the signals. Each draw hands in its pool, its models and its result.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

/// The class-wide signals of a draw, which last for the run.
template <class Drawn>
struct DrawSignals {
  /// Every item drawn, whatever drew it.
  Signal<const Drawn&> onDraw;
  /// After a paid single or ten-draw that drew something.
  Signal<> onGacha1;
  Signal<> onGacha10;
  /// What a draw shows, raised once its result has opened: the result pop-up, which has woken by then, shows it.
  Signal<const std::vector<Drawn>&> onShow;
};

template <class Drawn>
DrawSignals<Drawn>& DrawSignalsOf() {
  return PerRun<DrawSignals<Drawn>>();
}

/// One press of a draw button, or one purchase of drawn items.
template <class Drawn>
struct PaidDrawOrder {
  CurrencyKindDouble currency = CurrencyKindDouble::Gem;
  double price = 0;
  /// May give nothing, and then nothing is paid.
  std::function<std::vector<Drawn>()> draw;
  /// Saves the models that a draw changes; the wallet and the commit of all models follow.
  std::function<void()> save;
  /// Answers a draw that gave nothing; where it is empty, such a draw does nothing at all.
  std::function<void()> answerNothing;
  /// Changes what is saved with the draw and the spend, in the same commit.
  std::function<void()> onPaid;
  std::string_view resultKey;
  /// The player's first draw of its kind is announced on the bus as its result opens, and again as that closes.
  bool isFirst = false;
  std::string_view firstDrawEvent;
  std::string_view firstCloseEvent;
  /// Raised last, after a draw that drew something.
  Signal<>* onDrawn = nullptr;
};

/// False, after the wallet's refusal, when the price is short: that refusal is the answer to every short price.
bool CanPayDraw(CurrencyKindDouble currency, double price);

/// What the draw changed and what was paid reach the disk in one commit, before anything is shown: a player who quits
/// during the reveal keeps what was drawn and has paid for it once.
void CommitDraw(const std::function<void()>& save);

/// Takes a price that `CanPayDraw` allowed, then runs `onPaid` where there is one.
void TakeDrawPrice(CurrencyKindDouble currency, double price, const std::function<void()>& onPaid);

/// Raises a draw's event on the named bus.
void AnnounceDraw(std::string_view event);

/// Commits the draw and opens its result on what it gave.
template <class Drawn>
void ShowDraw(const std::vector<Drawn>& drawn, const std::function<void()>& save, std::string_view resultKey,
              PopUpBase::Callback onClose = {}) {
  CommitDraw(save);
  PopUpManager::Instance()->Open(resultKey, std::move(onClose));
  DrawSignalsOf<Drawn>().onShow.Raise(drawn);
}

/// What was drawn, paid for and shown. Nothing, with nothing taken, when the price is short or the draw gave nothing.
template <class Drawn>
std::vector<Drawn> DrawPaid(const PaidDrawOrder<Drawn>& order) {
  if (!CanPayDraw(order.currency, order.price)) return {};
  std::vector<Drawn> drawn = order.draw();
  if (drawn.empty()) {
    if (order.answerNothing) order.answerNothing();
    return {};
  }
  TakeDrawPrice(order.currency, order.price, order.onPaid);
  PopUpBase::Callback onClose;
  if (order.isFirst) onClose = [event = std::string(order.firstCloseEvent)] { AnnounceDraw(event); };
  ShowDraw(drawn, order.save, order.resultKey, std::move(onClose));
  if (order.isFirst) AnnounceDraw(order.firstDrawEvent);
  if (order.onDrawn) order.onDrawn->Raise();
  return drawn;
}

}  // namespace vesk
