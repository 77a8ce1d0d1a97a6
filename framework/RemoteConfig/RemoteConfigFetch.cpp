/*
 * Keeps a list of remote values and an index by key that is shared for the run. Once the services
 * are up, the defaults are registered, then the configuration is fetched, activated and applied,
 * each step starting from the callback of the one before.
 */
#include "framework/RemoteConfig/RemoteConfigFetch.h"

#include "engine/Engine.h"
#include "platform/MainThread.h"
#include "platform/Services.h"

namespace vesk {

void RemoteConfigFetch::Describe(Fields& f) { f("values", _values); }

void RemoteConfigFetch::Loaded() {
  auto& valueDic = PerRun<Shared>().valueDic;
  valueDic.clear();
  // With a duplicate key the first value stays in the index, though ApplyValues still updates
  // both.
  for (const auto& value : _values) valueDic.try_emplace(value->Key, value);
}

// Call this before the services start, or the value misses the registration of defaults.
void RemoteConfigFetch::Add(RCValueBase& value) {
  _values.emplace_back(value);
  PerRun<Shared>().valueDic.try_emplace(value.Key, value);
}

void RemoteConfigFetch::OnRemoteServicesInited() {
  RegisterDefaults();
  Platform().remote->Fetch([this](bool success) {
    if (success) Platform().remote->Activate([this] { ApplyValues(); });
  });
}

void RemoteConfigFetch::RegisterDefaults() const {
  std::map<std::string, platform::RemoteValue> defaults;
  for (const auto& value : _values) defaults.try_emplace(value->Key, value->defaultValue());
  Platform().remote->SetDefaults(std::move(defaults));
}

void RemoteConfigFetch::ApplyValues() {
  for (const auto& value : _values) value->ApplyValue(*Platform().remote);
  _isAlreadyFetched = true;
  // The flag is already set when handlers run. One added after this test gets no call, so late
  // comers must ask IsAlreadyFetched.
  if (OnFetched().HasHandlers()) Platform().mainThread->Post([] { OnFetched().Raise(); });
}

}  // namespace vesk
