/// One paid ad impression.
#pragma once

#include <string>

#include "framework/Events/EventParams.h"

namespace vesk {

enum class AdType { Undefined = 0, Interstitial = 1, Rewarded = 2, Banner = 3, MRec = 4 };

struct AdRevenuePaid {
  /// All but `AdType`, under the names that the analytics services know.
  EventParams ToDictionary() const;
  EventParams ToMainAnalyticsParameters() const { return ToDictionary(); }

  vesk::AdType AdType = vesk::AdType::Undefined;
  std::string AdPlatform;
  /// The network that served it.
  std::string AdSource;
  std::string AdUnitName;
  std::string AdPlacement;
  std::string AdFormat;
  double Value = 0;
  std::string Currency;
};

}  // namespace vesk
