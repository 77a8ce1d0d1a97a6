/// Renames the player in the race. The caller stores the name, and hands back a refusal to show.
#pragma once

#include <string>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Label;
class TextInput;

class PopUpEditPlayerName : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::EDIT_PLAYER_NAME; }
  void Open(Callback onClose = {}, Callback onApply = {}) override;

  void SetName(const std::string& name);
  const std::string& Name() const;
  /// Says why the name was not taken; the pop-up stays open.
  void ShowRefusal(const std::string& reason);

 private:
  Ref<TextInput> _nameText;
  Ref<Label> _refusalText;
};

}  // namespace vesk
