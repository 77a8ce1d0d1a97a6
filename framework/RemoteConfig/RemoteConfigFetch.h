/// The start-up hook that fetches the remote configuration, applies it to every remote value, and announces it.
/// After a failed fetch the defaults stay in force for the run.
#pragma once

#include <map>

#include "framework/RemoteConfig/RCValue.h"
#include "framework/RemoteConfig/RemoteServicesInit.h"

namespace vesk {

class RemoteConfigFetch : public RemoteServicesOnInitBase {
 public:
  /// Raised on a later frame than the one that applied the values.
  static Signal<>& OnFetched() { return PerRun<Shared>().onFetched; }

  /// The first value with that key; null when there is none or it is not a `T`.
  template <class T>
  static T* GetRCValue(const std::string& key) {
    const auto& values = PerRun<Shared>().valueDic;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : dynamic_cast<T*>(entry->second.Get());
  }

  void Describe(Fields& f) override;
  void OnRemoteServicesInited() override;

  /// Adds a value that code made to those that content lists. The caller keeps it alive.
  void Add(RCValueBase& value);

  bool IsAlreadyFetched() const { return _isAlreadyFetched; }

 private:
  struct Shared {
    Signal<> onFetched;
    std::map<std::string, Ref<RCValueBase>> valueDic;
  };

  void Loaded() override;
  void RegisterDefaults() const;
  void ApplyValues();

  std::vector<Ref<RCValueBase>> _values;
  bool _isAlreadyFetched = false;
};

}  // namespace vesk
