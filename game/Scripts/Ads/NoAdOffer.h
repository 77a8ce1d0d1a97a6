/// The offer to switch the ads off: its pop-up, the button that opens it, and the rules that show them only once the
/// player has seen an interstitial, and only while the ads are still on.
#pragma once

#include <vector>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class PopUpNoAd : public PopUpBase {
 public:
  std::string_view Key() const override { return PopUpKey::NO_AD; }
  /// Takes no apply callback: buying is the pop-up's own business.
  void Open(Callback onClose = {}, Callback onApply = {}) override;

 private:
  void Enabled() override;
  void Disabled() override;
  void OnValueChanged(bool isNoAd);
};

class NoAdButton : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;
  static void Open();

  Ref<Button> _button;
};

/// Shows its node once the story has reached interstitials and the first has been seen, and hides it for good once
/// the ads are off.
class NoAdButtonPresenter : public Component {
 public:
  void Describe(Fields& f) override;
  static bool IsActive();

 private:
  void Enabled() override;
  void Disabled() override;
  void Show();
  void OnValueChanged(bool isNoAd);

  Ref<Node> _obj;
};

/// The same without the story's test, for the offers that stand apart from the battle screen.
class EnableNoAd : public Component {
 public:
  void Describe(Fields& f) override;
  static bool IsActive();

 private:
  void Enabled() override;
  void Disabled() override;
  void Show();
  void OnValueChanged(bool) { Show(); }

  Ref<Node> obj;
  std::vector<Ref<Node>> objs;
};

}  // namespace vesk
