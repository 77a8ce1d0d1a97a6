#include "framework/Architecture/Models/Models.h"

#include <stdexcept>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "framework/Architecture/Models/ModelListBase.h"
#include "framework/Events/GameEvents.h"

namespace vesk {
namespace {

/// Pause, focus loss and shutdown tend to arrive together.
constexpr double kSaveInterval = 0.5;

}  // namespace

void Models::Describe(Fields& f) { f("modelLists", _modelLists); }

void Models::Woke() {
  if (!CheckInstance()) return;
  GetNode().KeepAcrossScenes();
  InitIfNeed();
}

void Models::Paused(bool paused) {
  if (paused) Save();
}

void Models::Focused(bool focused) {
  if (!focused) Save();
}

IModel& Models::Fetch(const std::type_info& type) {
  InitIfNeed();
  const auto found = _models.find(type);
  if (found == _models.end()) throw std::out_of_range("The model " + TypeName(type) + " is not registered");
  const Entry entry = found->second;
  if (entry.savable && !entry.savable->IsLoaded()) entry.savable->Load();
  return *entry.model;
}

void Models::InitIfNeed() {
  if (_isInited) return;
  _models.clear();
  _savables.clear();
  for (const auto& list : _modelLists) {
    Register(*list);
    // Before loading, because one model's `Load` may fetch another.
    _isInited = true;
    for (ISavableModel* model : list->AllSavables()) {
      if (model->LoadFirst()) model->Load();
    }
  }
}

void Models::Register(ModelListBase& list) {
  const auto addOnce = [this](IModel& model) {
    if (!TryAdd(model)) throw std::invalid_argument("The model " + TypeName(typeid(model)) + " is registered twice");
  };
  for (IModel* model : list.Unsavables()) addOnce(*model);
  for (const auto& asset : list.Scriptables) addOnce(*asset);
  for (ISavableModel* model : list.AllSavables()) TryAdd(*model);
}

bool Models::TryAdd(IModel& model) {
  auto* savable = dynamic_cast<ISavableModel*>(&model);
  const bool added = _models.try_emplace(typeid(model), Entry{&model, savable}).second;
  if (added && savable) _savables.push_back(savable);
  return added;
}

void Models::Save() {
  if (Time::RealNow() - _lastSaveTime > kSaveInterval) SaveNow();
}

void Models::SaveAtEndOfFrame() {
  if (!std::exchange(_isSaveDue, true)) Run(SaveWhenFrameEnds());
}

Routine Models::SaveWhenFrameEnds() {
  co_await EndOfFrame{};
  _isSaveDue = false;
  SaveNow();
}

void Models::SaveNow() {
  // A duplicate on its way out has loaded nothing, and must not write.
  if (!_isInited) return;
  for (const auto& list : _modelLists) {
    for (ISavableModel* model : list->AllSavables()) model->Save();
  }
  GameEvents::OnSave().Raise();
  _lastSaveTime = Time::RealNow();
}

}  // namespace vesk
