/// Chooses the form of each outside service and puts them together.
#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "platform/Services.h"

namespace vesk {

std::unique_ptr<platform::Services> AssembleServices(const LaunchOptions& options);

/// The analytics, attribution and notification services, each a file in the data folder.
void AssembleDataServices(platform::Services& services, const LaunchOptions& options);

/// Makes the cloud and the remote services, or makes them anew. They keep values in the storage.
void AssembleOnlineServices(platform::Services& services, const LaunchOptions& options);

}  // namespace vesk
