#include "game/Scripts/PopUps/Dungeon/PopUpEquipmentGachaResult.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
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

void PopUpEquipmentGachaResult::Show(std::vector<EquipGachaResult> results) {
  _list->DestroyChildren();
  for (const EquipGachaResult& result : results) _itemTemplate.Instantiate(_list.Get()).SetUP(result);
}

}  // namespace vesk
