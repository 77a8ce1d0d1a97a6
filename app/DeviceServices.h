/// The clock and the device of a run: the machine's own, or the repeatable ones of a headless run.
#pragma once

#include "app/LaunchOptions.h"
#include "platform/Services.h"

namespace vesk {

void AddDeviceServices(platform::Services& services, const LaunchOptions& options);

}  // namespace vesk
