#include "game/Scripts/UIs/Tabs/TabCell.h"

#include "engine/assets/Fields.h"
#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"

namespace vesk {

void TabCell::Describe(Fields& f) {
  f("button", _button);
  f("lockedImg", _lockedImg);
  f("unlockedObjects", _unlockedObjects);
  f("lockedObjects", _lockedObjects);
  f.Optional("animator", _animator);
  f("lockDescription", _lockDescription);
}

void TabCell::Started() {
  _lockedImg->SetSprite(GetData<SharedResources>().Lock());
  _button->OnClick.Add(this, &TabCell::OnButtonClicked);
  ShowSelection();
}

void TabCell::OnButtonClicked() {
  if (!_isLocked) OnClick.Raise();
}

void TabCell::SetUp(bool isOn) {
  _isOn = isOn;
  _button->SetInteractable(!isOn);
  ShowSelection();
}

void TabCell::ChangeState(bool isOn) {
  SetUp(isOn);
  OnValueChanged.Raise(isOn);
}

void TabCell::ShowSelection() {
  if (_animator) _animator->SetBool("selected", _isOn);
}

void TabCell::SetLockState(bool isLock) {
  _isLocked = isLock;
  for (const auto& node : _unlockedObjects) node->SetActive(!isLock);
  for (const auto& node : _lockedObjects) node->SetActive(isLock);
}

void TabCell::SetLockDescription(const std::string& text) {
  _lockDescription->SetText(text);
  Localizer::Localize(*_lockDescription);
  _lockDescription->GetNode().SetActive(!text.empty());
}

}  // namespace vesk
