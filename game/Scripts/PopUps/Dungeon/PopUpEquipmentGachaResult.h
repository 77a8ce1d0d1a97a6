/// Shows the equipment that a draw has added to the hero's, with a mark on each piece that is new.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Progression/Heroes/EquipmentGachaManager.h"

namespace vesk {

class Image;
class Label;

/// One drawn piece.
class EquipmentDropView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(const EquipGachaResult& result);

 private:
  Ref<Image> _icon;
  Ref<Label> _name;
  Ref<Node> _newBadge;
};

class PopUpEquipmentGachaResult : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::EQUIPMENT_GACHA_RESULT; }
  /// Hides every close button until `ShowResult` has shown the pieces.
  void Open(Callback onClose = {}, Callback onApply = {}) override;
  void ShowResult(const std::vector<EquipGachaResult>& results);

 private:
  void Woke() override;
  void SetCloseButtons(bool isShown);

  Ref<Node> _list;
  Template<EquipmentDropView> _itemTemplate;
};

}  // namespace vesk
