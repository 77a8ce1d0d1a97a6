/*
 * Fills in the clock and the device together, so that a run has either both of the machine's own
 * or both of the headless ones.
 */
#include "app/DeviceServices.h"

#include "platform/Clock.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/HeadlessDevice.h"

namespace vesk {

void AddDeviceServices(platform::Services& services, const LaunchOptions& options) {
  // An `app` given in the options replaces the whole record, so the separate debug options then
  // have no effect.
  const platform::AppInfo app = options.app.value_or(platform::AppInfo{.version = VESK_VERSION,
                                                                       .buildNumber = VESK_BUILD_NUMBER,
                                                                       .storeHost = VESK_STORE_HOST,
                                                                       .debugSequence = options.debugSequence,
                                                                       .debugCode = options.debugCode});
  if (options.headless) {
    // Starts at the time given in the options, not the machine's, so headless launches with equal
    // options begin at the same moment.
    services.clock = std::make_unique<platform::ManualClock>(options.startTime.Ticks());
    services.device = std::make_unique<platform::HeadlessDevice>(app, options.language);
  } else {
    services.clock = std::make_unique<platform::SystemClock>();
    services.device = std::make_unique<platform::DesktopDevice>(app, options.language);
  }
}

}  // namespace vesk
