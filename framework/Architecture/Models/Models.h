/// The registry of all player state. It hands models out by their exact class, and saves them when the game may end.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/Architecture/Models/IModel.h"
#include "framework/Architecture/SingletonBehaviour.h"

namespace vesk {

class ModelListBase;

class Models : public SingletonBehaviour<Models> {
 public:
  void Describe(Fields& f) override;

  /// Loads the model if it is not loaded yet. Throws for a class that no list holds.
  template <class T>
  T& GetModel() {
    return static_cast<T&>(Fetch(typeid(T)));
  }

  template <class T>
  bool HasModel() {
    InitIfNeed();
    return _models.contains(typeid(T));
  }

  /// The savable models, in the order of registration.
  std::vector<ISavableModel*> GetALLModel() const { return _savables; }

  /// Saves every model, unless the last save is no more than half a second old.
  void Save();
  /// Saves every model once all of this frame's changes are made, however recent the last save. For the moments that a
  /// crash must not undo: the end of a battle, a purchase, coins paid. Calls within one frame save once.
  void SaveAtEndOfFrame();

 private:
  struct Entry {
    IModel* model;
    ISavableModel* savable;  ///< The same object, or null.
  };

  void Woke() override;
  void Disabled() override { Save(); }
  void Destroyed() override { Save(); }
  void Paused(bool paused) override;
  void Focused(bool focused) override;
  void Quitting() override { SaveNow(); }

  IModel& Fetch(const std::type_info& type);
  void InitIfNeed();
  void Register(ModelListBase& list);
  bool TryAdd(IModel& model);
  void SaveNow();
  Routine SaveWhenFrameEnds();

  std::vector<Ref<ModelListBase>> _modelLists;
  std::unordered_map<std::type_index, Entry> _models;
  std::vector<ISavableModel*> _savables;
  double _lastSaveTime = 0;
  bool _isInited = false;
  bool _isSaveDue = false;
};

template <class T>
T& GetModel() {
  return Models::Instance()->GetModel<T>();
}

}  // namespace vesk
