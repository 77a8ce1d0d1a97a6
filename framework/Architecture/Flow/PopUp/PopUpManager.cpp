/*
 * Registers pop-ups by key once, on waking or at the first lookup, and subscribes to the open and
 * close signals of each. `Open` and `Close` only pass the request on to the pop-up; the list of
 * open keys changes when the pop-up raises its signal.
 */
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"

namespace vesk {

void PopUpSubManager::Describe(Fields& f) { f("popUps", _popUps); }

void PopUpManager::Describe(Fields& f) {
  f("popUps", _popUps);
  f("subPopUps", _subPopUps);
  f.Operation("Open", [this](const std::string& key) { Open(key); });
  f.Operation("Close", [this](const std::string& key) { Close(key); });
}

void PopUpManager::Woke() {
  if (CheckInstance()) InitIfNeed();
}

void PopUpManager::Open(std::string_view key, PopUpBase::Callback onClose, PopUpBase::Callback onApply) {
  if (PopUpBase* popUp = FindByCurrentKey(key)) popUp->Open(std::move(onClose), std::move(onApply));
}

void PopUpManager::Close(std::string_view key) {
  if (PopUpBase* popUp = FindByCurrentKey(key)) popUp->Close();
}

void PopUpManager::UpdateList() {
  _popUps.clear();
  for (Node& child : GetNode().Children()) {
    if (auto* popUp = child.Find<PopUpBase>()) _popUps.emplace_back(popUp);
  }
}

void PopUpManager::InitIfNeed() {
  if (_isInited) return;
  if (_popUps.empty()) UpdateList();
  // Among the manager's own pop-ups the first to claim a key keeps it, and later ones are skipped.
  // A sub-manager's pop-up with a taken key throws instead.
  for (const auto& popUp : _popUps) TryRegister(*popUp);
  for (const auto& subManager : _subPopUps) {
    for (const auto& popUp : subManager->GetPopup()) {
      if (!TryRegister(*popUp)) throw std::invalid_argument(Format("Two pop-ups have the key {0}", popUp->Key()));
    }
  }
  _isInited = true;
}

bool PopUpManager::TryRegister(PopUpBase& popUp) {
  const std::string key(popUp.Key());
  // Tested before subscribing, so a refused pop-up never reaches the open list.
  if (_keyValues.Contains(key)) return false;
  _keyValues[key] = popUp;
  popUp.OnOpen.Add(this, &PopUpManager::NoteOpened);
  popUp.OnClose.Add(this, &PopUpManager::NoteClosed);
  return true;
}

PopUpBase* PopUpManager::FindRegistered(std::string_view key) {
  InitIfNeed();
  const Ref<PopUpBase>* popUp = _keyValues.Find(std::string(key));
  return popUp ? popUp->Get() : nullptr;
}

PopUpBase* PopUpManager::FindByCurrentKey(std::string_view key) {
  InitIfNeed();
  for (const auto& [registeredKey, popUp] : _keyValues) {
    // Compares the key that the pop-up has now, which may differ from the one it was registered
    // under and which `FindRegistered` uses.
    if (popUp && popUp->Key() == key) return popUp.Get();
  }
  return nullptr;
}

void PopUpManager::ThrowWrongClass(std::string_view key, const std::type_info& wanted) {
  throw std::invalid_argument(Format("The pop-up {0} is not a {1}", key, TypeName(wanted)));
}

void PopUpManager::NoteOpened(std::string_view key) {
  // A pop-up that reports itself opened twice keeps its one entry and its place.
  if (std::ranges::find(_openList, key) == _openList.end()) _openList.emplace_back(key);
  OnOpen.Raise(key);
}

void PopUpManager::NoteClosed(std::string_view key) {
  std::erase(_openList, key);
  // The key is gone by now, so handlers of either signal see the list without it. For the last
  // pop-up, `OnCloseAll` comes before `OnClose`.
  if (_openList.empty()) OnCloseAll.Raise();
  OnClose.Raise(key);
}

}  // namespace vesk
