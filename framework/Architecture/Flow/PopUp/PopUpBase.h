/// The base of every dialog: a node that stays hidden until it is opened, and that answers to a key.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/Architecture/Flow/PopUp/PopUpKey.h"

namespace vesk {

class Button;

/// An override of `Describe`, `Started`, `Open` or `Close` calls the base.
class PopUpBase : public Component {
 public:
  using Callback = std::function<void()>;

  void Describe(Fields& f) override;

  virtual std::string_view Key() const { return _key; }

  /// The callbacks stay until the next opening replaces them, so every `Close` calls `onClose`.
  virtual void Open(Callback onClose = {}, Callback onApply = {});
  virtual void Close();
  /// Leaves the pop-up open.
  virtual void Apply();

  /// Each carries the key.
  Signal<std::string_view> OnClose;
  Signal<std::string_view> OnApply;
  Signal<std::string_view> OnOpen;

 protected:
  void Started() override;

  std::vector<Ref<Button>> _closeButtons;
  std::vector<Ref<Button>> _applyButtons;
  Callback _onClose;
  Callback _onApply;

 private:
  std::string _key;
};

/// A pop-up with no behaviour of its own.
class PopUpDefault : public PopUpBase {};

class PopUpResultBase : public PopUpBase {
 public:
  std::string_view Key() const override { return PopUpKey::RESULT; }

  virtual void SetCoin(int coin) { _coin = coin; }

 protected:
  int _coin = 0;
};

}  // namespace vesk
