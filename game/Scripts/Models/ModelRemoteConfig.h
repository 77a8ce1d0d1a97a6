/// Gives each remote field of `GameConstant` its remote value, and copies them into it: the defaults at once, and the
/// fetched values when they arrive.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/Models/ScriptableModelBase.h"

namespace vesk {

class RemoteConfigFetch;
class RemoteLink;

/// A remote value's default is the compiled-in one, unless content gives another under "defaults".
class ModelRemoteConfig : public ScriptableModelBase {
 public:
  ModelRemoteConfig();
  ~ModelRemoteConfig() override;

  /// Raised after every copy made by `OnFetch`.
  static Signal<>& OnFetched();

  void Describe(Fields& f) override;

  void GetValues(bool isDefault);
  void OnFetch();

 private:
  struct Links {
    void Describe(Fields& f);

    std::vector<std::unique_ptr<RemoteLink>> all;
  };

  void Loaded() override;

  Ref<RemoteConfigFetch> _rcFetch;
  Links _links;
};

}  // namespace vesk
