/// Opens and closes the scene's pop-ups by key, and keeps the list of those that are open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

/// Lets pop-ups that live elsewhere in the scene join the manager.
class PopUpSubManager : public Component {
 public:
  void Describe(Fields& f) override;

  const std::vector<Ref<PopUpBase>>& GetPopup() const { return _popUps; }

 private:
  std::vector<Ref<PopUpBase>> _popUps;
};

/// A scene that lists no `popUps` for it gives it those on its children.
class PopUpManager : public SingletonBehaviour<PopUpManager> {
 public:
  void Describe(Fields& f) override;

  /// These do nothing for an unknown key.
  void Open(std::string_view key, PopUpBase::Callback onClose = {}, PopUpBase::Callback onApply = {});
  void Close(std::string_view key);

  /// Empty for an unknown key. Throws if the pop-up is of another class.
  template <class T>
  Ref<T> Get(std::string_view key) {
    PopUpBase* popUp = FindRegistered(key);
    T* typed = dynamic_cast<T*>(popUp);
    if (popUp && !typed) ThrowWrongClass(key, typeid(T));
    return typed;
  }

  bool HasOpen() const { return !_openList.empty(); }
  int OpenPopupCount() const { return static_cast<int>(_openList.size()); }
  /// The keys of the open pop-ups, oldest first.
  const std::vector<std::string>& OpenList() const { return _openList; }

  /// Takes the list of pop-ups from the direct children.
  void UpdateList();

  Signal<std::string_view> OnOpen;
  Signal<std::string_view> OnClose;
  Signal<> OnCloseAll;

 private:
  void Woke() override;

  void InitIfNeed();
  bool TryRegister(PopUpBase& popUp);
  PopUpBase* FindRegistered(std::string_view key);
  PopUpBase* FindByCurrentKey(std::string_view key);
  [[noreturn]] static void ThrowWrongClass(std::string_view key, const std::type_info& wanted);

  void NoteOpened(std::string_view key);
  void NoteClosed(std::string_view key);

  std::vector<Ref<PopUpBase>> _popUps;
  std::vector<Ref<PopUpSubManager>> _subPopUps;
  std::vector<std::string> _openList;
  OrderedMap<std::string, Ref<PopUpBase>> _keyValues;
  bool _isInited = false;
};

}  // namespace vesk
