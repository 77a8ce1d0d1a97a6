/// Chooses the form of each outside service and puts them together.
#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "platform/Services.h"

namespace vesk {

std::unique_ptr<platform::Services> AssembleServices(const LaunchOptions& options);

}  // namespace vesk
