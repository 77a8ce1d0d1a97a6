/*
 * Copies an impression into event parameters under fixed keys; fields left empty are written too,
 * so each key is there.
 */
#include "framework/Ad/AdRevenuePaid.h"

namespace vesk {

EventParams AdRevenuePaid::ToDictionary() const {
  EventParams params;
  params["ad_platform"] = AdPlatform;
  params["ad_source"] = AdSource;
  params["ad_unit_name"] = AdUnitName;
  params["ad_placement"] = AdPlacement;
  params["ad_format"] = AdFormat;
  params["value"] = Value;
  params["currency"] = Currency;
  return params;
}

}  // namespace vesk
