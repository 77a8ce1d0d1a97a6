/*
 * Opens and closes a dialog by switching its node on and off. The buttons are wired once in
 * `Started` to the same methods that code may call. Closing and applying raise their signal first
 * and then call the opener's callback.
 */
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/EventSystem/EventManager.h"

namespace vesk {
namespace {

/// By value, because a callback that opens the pop-up again replaces itself.
void CallIfSet(PopUpBase::Callback callback) {
  if (callback) callback();
}

}  // namespace

void PopUpBase::Describe(Fields& f) {
  f("key", _key);
  f("closeButtons", _closeButtons);
  f("applyButtons", _applyButtons);
  // Passes no callbacks, and so drops those of the opening before.
  f.Operation("Open", [this] { Open(); });
  f.Operation("Close", [this] { Close(); });
  f.Operation("Apply", [this] { Apply(); });
}

void PopUpBase::Started() {
  for (const auto& button : _closeButtons) button->OnClick.Add(this, &PopUpBase::Close);
  for (const auto& button : _applyButtons) button->OnClick.Add(this, &PopUpBase::Apply);
}

void PopUpBase::Open(Callback onClose, Callback onApply) {
  GetNode().SetActive(true);
  // Stored before the signal, so that a handler which closes the pop-up at once reaches the new
  // callbacks.
  _onClose = std::move(onClose);
  _onApply = std::move(onApply);
  OnOpen.Raise(Key());
}

void PopUpBase::Close() {
  // Hidden first, so that a handler or callback may open it again without being undone here.
  GetNode().SetActive(false);
  OnClose.Raise(Key());
  CallIfSet(_onClose);
  // For the key "shop" the event is "ClosePopUp_shop".
  Ev::EventManager::TriggerEvent("ClosePopUp_" + std::string(Key()));
}

void PopUpBase::Apply() {
  OnApply.Raise(Key());
  CallIfSet(_onApply);
}

}  // namespace vesk
