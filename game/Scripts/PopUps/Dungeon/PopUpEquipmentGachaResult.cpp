/*
 * Builds one row from a template for each piece of an equipment draw. The pop-up listens to the
 * draw from `Woke` on, so it has to be awake before the results are raised. `Open` must also come
 * before them, since it hides the close buttons that `ShowResult` brings back.
 */
#include "game/Scripts/PopUps/Dungeon/PopUpEquipmentGachaResult.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Heroes/EquipmentInfo.h"

namespace vesk {

void EquipmentDropView::Describe(Fields& f) {
  f("icon", _icon);
  f("name", _name);
  f("newBadge", _newBadge);
}

void EquipmentDropView::SetUP(const EquipGachaResult& result) {
  _icon->SetSprite(result.EquipmentInfo->Icon());
  _name->SetText(Localizer::Localize(result.EquipmentInfo->NameKey()));
  _newBadge->SetActive(result.IsNew);
}

void PopUpEquipmentGachaResult::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("list", _list);
  f("itemTemplate", _itemTemplate);
}

void PopUpEquipmentGachaResult::Woke() {
  EquipmentGachaManager::OnShowResult().Add(this, &PopUpEquipmentGachaResult::ShowResult);
}

void PopUpEquipmentGachaResult::Open(Callback onClose, Callback onApply) {
  // Hidden before the base opens the pop-up, so that results arriving during the opening would
  // still leave the buttons shown.
  SetCloseButtons(false);
  PopUpBase::Open(std::move(onClose), std::move(onApply));
}

void PopUpEquipmentGachaResult::ShowResult(const std::vector<EquipGachaResult>& results) {
  // Clears the rows of the previous draw, which would otherwise stay above the new ones.
  _list->DestroyChildren();
  for (const EquipGachaResult& result : results) _itemTemplate.Instantiate(_list.Get()).SetUP(result);
  SetCloseButtons(true);
}

void PopUpEquipmentGachaResult::SetCloseButtons(bool isShown) {
  for (const Ref<Button>& button : _closeButtons) button->GetNode().SetActive(isShown);
}

}  // namespace vesk
