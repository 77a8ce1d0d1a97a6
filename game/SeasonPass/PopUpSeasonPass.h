/// The season pass's pop-ups: the pass itself with its reward list, the start and the end of a season, and the
/// premium pass for sale.
#pragma once

#include <string>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Label;
class Speech;
struct GameEvent;

class PopUpSeasonPass : public PopUpResultBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::SeasonPass; }

  /// Opens the bubble that tells how the pass fills.
  void ViewInfo();

 private:
  void Started() override;

  Ref<Label> _title;
  Ref<Speech> _infoSpeech;
};

class PopUpSeasonPassStart : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::SeasonPassStart; }

  /// Closing it opens the pass with its info bubble, before `onClose`.
  void Open(Callback onClose = {}, Callback onApply = {}) override;
  void SetTitle(const std::string& title);

 private:
  void Woke() override;

  Ref<Label> _titleText;
  Ref<Label> _bodyText;
};

class PopUpSeasonPassEnd : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::SeasonPassEnd; }

  static void Open(const std::string& title);
  void SetTitle(const std::string& title);

 private:
  Ref<Label> _titleText;
  Ref<Label> _bodyText;
};

/// Closes itself once the premium pass is delivered.
class PopUpSeasonPassPurchase : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::SeasonPassPurchase; }

 private:
  void Enabled() override;
  void Disabled() override;
  void OnEvent(const GameEvent& gameEvent);

  Ref<Label> _titleText;
};

}  // namespace vesk
