/// What the `Models` registry holds: a piece of the player's state or of configuration, which may be saved.
#pragma once

namespace vesk {

class IModel {
 public:
  virtual ~IModel() = default;
};

class ISavableModel : public IModel {
 public:
  virtual bool IsLoaded() const = 0;
  /// Whether it is loaded with the registry, and not on first use.
  virtual bool LoadFirst() const = 0;

  virtual void Load() = 0;
  virtual void Save() = 0;

  /// Throws where the cloud's copy could not take the state's place, and changes nothing. A restore asks every model
  /// first, so that it replaces all of the player's state or none.
  virtual void CloudCheck() = 0;
  /// Replaces the state with the cloud's copy. It does not throw after a `CloudCheck` that passed.
  virtual void CloudLoad() = 0;
  virtual void CloudSave() = 0;
};

}  // namespace vesk
