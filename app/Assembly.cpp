/*
 * Builds the services in the order in which they need one another, since later ones are handed
 * references to earlier ones. Storage comes first, then the online services that keep values in
 * it, then the clock and device, and then the data services that need that clock. The online part
 * is a function of its own because `Application` runs it again after recovering the save, on the
 * same storage and main thread.
 */
#include "app/Assembly.h"

#include "app/DeviceServices.h"
#include "platform/Clock.h"
#include "platform/desktop/DeviceStandIns.h"
#include "platform/desktop/LargePages.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/desktop/SystemFonts.h"
#include "platform/desktop/ads/PlaceholderAds.h"
#include "platform/desktop/ads/PlaceholderAppOpenAds.h"
#include "platform/desktop/display/DesktopWindow.h"
#include "platform/desktop/display/HeadlessWindow.h"
#include "platform/desktop/online/FileAnalytics.h"
#include "platform/desktop/online/FileRemoteServices.h"
#include "platform/desktop/online/FolderCloud.h"
#include "platform/desktop/online/ScheduleFile.h"
#include "platform/desktop/storage/SqliteStorage.h"
#include "platform/desktop/store/SheetPurchases.h"

namespace vesk {
namespace {

// The size applies to both kinds of window, but shrinking to fit concerns only a real display.
std::unique_ptr<platform::Window> MakeWindow(const LaunchOptions& options) {
  const platform::PixelSize size{options.width, options.height};
  if (options.headless) return std::make_unique<platform::HeadlessWindow>(size);
  return platform::OpenDesktopWindow("Vesk Siege", size, options.shrinksToFit);
}

/// What the cloud stamps its writes by, in a headless run too: that run's clock begins at the same hour at every
/// launch, and of two devices the one that wrote last is to hold the newest values.
const platform::Clock& MachineClock() {
  // A static outlives every set of services, so a cloud that is made anew can refer to the same
  // clock as the one before it.
  static const platform::SystemClock clock;
  return clock;
}

}  // namespace

std::unique_ptr<platform::Services> AssembleServices(const LaunchOptions& options) {
  platform::PutTheHeapOnLargePages();
  auto services = std::make_unique<platform::Services>();
  // First, so that a second game on the same data folder stops before it opens or writes anything.
  services->storage = std::make_unique<platform::SqliteStorage>(options.dataDir);
  // Needs the storage made above. `services->clock` is not set yet at this point, and the cloud
  // takes `MachineClock` instead.
  AssembleOnlineServices(*services, options);
  services->reachability = std::make_unique<platform::AssumedReachability>();
  services->reviewPrompt = std::make_unique<platform::LoggedReviewPrompt>(*services->mainThread);
  services->haptics = std::make_unique<platform::LoggedHaptics>();
  // Sets the clock that `AssembleDataServices` dereferences on the next line, so these two cannot
  // change places.
  AddDeviceServices(*services, options);
  AssembleDataServices(*services, options);
  services->fonts = platform::MakeSystemFonts();
  services->window = MakeWindow(options);
  // A headless run gets no audio service from here, so code that uses `audio` has to allow for its
  // absence.
  if (!options.headless) services->audio = platform::OpenDesktopAudio();
  return services;
}

void AssembleDataServices(platform::Services& services, const LaunchOptions& options) {
  // With a data folder "save", the main service's file is "save/analytics/main.jsonl". The
  // notification schedule sits beside that folder, not in it.
  const std::filesystem::path folder = std::filesystem::path(options.dataDir) / "analytics";
  const platform::Clock& clock = *services.clock;
  services.analytics = std::make_unique<platform::FileAnalytics>(folder / "main.jsonl", clock);
  services.secondAnalytics = std::make_unique<platform::FileSecondAnalytics>(folder / "second.jsonl", clock);
  services.thirdAnalytics = std::make_unique<platform::FileThirdAnalytics>(folder / "third.jsonl", clock);
  services.attribution = std::make_unique<platform::FileAttribution>(folder / "attribution.jsonl", clock);
  services.notifications = std::make_unique<platform::ScheduleFile>(
      std::filesystem::path(options.dataDir) / "notifications.json", *services.mainThread);
}

void AssembleOnlineServices(platform::Services& services, const LaunchOptions& options) {
  // Without a cloud folder of its own, a data folder "save" uses "save/cloud". Naming one lets
  // several data folders share an account.
  const std::string cloudDir = options.cloudDir.empty() ? options.dataDir + "/cloud" : options.cloudDir;
  // On a second call each new service is constructed before the assignment destroys the old one,
  // so for a moment both exist.
  services.cloud =
      std::make_unique<platform::FolderCloud>(cloudDir, *services.storage, *services.mainThread, MachineClock());
  services.remote =
      std::make_unique<platform::FileRemoteServices>(options.dataDir, *services.storage, *services.mainThread);
  services.ads = std::make_unique<platform::PlaceholderAds>(*services.mainThread);
  services.appOpenAds = std::make_unique<platform::PlaceholderAppOpenAds>(*services.mainThread);
  services.purchases = std::make_unique<platform::SheetPurchases>(*services.storage, *services.mainThread);
}

}  // namespace vesk
