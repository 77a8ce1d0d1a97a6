/*
 * Keeps a mode per named service and passes it on through a table from names to setters. `Set`
 * only records; no service hears of it until `Apply`.
 */
#include "tools/playtest/ServiceModes.h"

#include "engine/Engine.h"
#include "platform/Ads.h"
#include "platform/AppOpenAds.h"
#include "platform/Cloud.h"
#include "platform/Purchases.h"
#include "platform/Reachability.h"
#include "platform/RemoteServices.h"
#include "tools/playtest/PlayError.h"

namespace vesk {
namespace {

using platform::ServiceMode;
using platform::Services;

// With the member pointer as a template argument, each service gets a plain function that fits the
// table.
template <auto kService>
void SetMode(ServiceMode mode) {
  (Platform().*kService)->SetMode(mode);
}

/// The mediation and the app-open ads fail and hang together, as one network would.
void SetAdsMode(ServiceMode mode) {
  SetMode<&Services::ads>(mode);
  SetMode<&Services::appOpenAds>(mode);
}

const std::map<std::string_view, void (*)(ServiceMode)> kSetters = {
    {"ads", SetAdsMode},
    {"cloud", SetMode<&Services::cloud>},
    {"network", SetMode<&Services::reachability>},
    {"remote", SetMode<&Services::remote>},
    {"store", SetMode<&Services::purchases>},
};

}  // namespace

void ServiceModes::Set(std::string_view service, ServiceMode mode) {
  // Refusing unknown names here keeps `at` in `Apply` from throwing.
  if (!kSetters.contains(service)) throw PlayError("there is no service '" + std::string(service) + "'");
  _modes[std::string(service)] = mode;
}

void ServiceModes::Apply() const {
  // A service that was never set is not touched, and one set twice gets the later mode.
  for (const auto& [service, mode] : _modes) kSetters.at(service)(mode);
}

}  // namespace vesk
