/*
 * Keeps a tab's selection and its lock as two separate states and shows each on its own objects. A
 * tap goes either to the owner through `OnClick` or, on a locked cell, to the lock notice; the
 * cell does not select itself.
 */
#include "game/Scripts/UIs/Tabs/TabCell.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "game/Scripts/UIs/Widgets/LockNotice.h"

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
  // Shows the selection as it stands, which may have been set before the start.
  ShowSelection();
}

void TabCell::OnButtonClicked() {
  if (_isLocked) return AnswerLockedTap();
  OnClick.Raise();
}

// The cell still raises nothing: it only tells the player what it waits for.
void TabCell::AnswerLockedTap() {
  std::string line = _lockLine;
  if (line.empty()) {
    // The notice has a single line, so a caption of "A\nB" is read out as "A B".
    line = _lockDescription->Text();
    std::ranges::replace(line, '\n', ' ');
  }
  // Shakes the first locked object, or the whole cell if it has none.
  Node& shaken = _lockedObjects.empty() ? GetNode() : *_lockedObjects.front();
  LockNotice::Answer(shaken, line);
}

void TabCell::SetUp(bool isOn) {
  _isOn = isOn;
  // The selected tab's button is switched off, so tapping it again does nothing.
  _button->SetInteractable(!isOn);
  ShowSelection();
}

void TabCell::ChangeState(bool isOn) {
  SetUp(isOn);
  // Raised on every call, even if the cell was already in this state.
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
