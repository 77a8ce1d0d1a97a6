#include "app/Assembly.h"

namespace vesk {

std::unique_ptr<platform::Services> AssembleServices([[maybe_unused]] const LaunchOptions& options) {
  auto services = std::make_unique<platform::Services>();
  return services;
}

}  // namespace vesk
