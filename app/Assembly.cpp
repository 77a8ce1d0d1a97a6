#include "app/Assembly.h"

#include "platform/desktop/display/DesktopWindow.h"
#include "platform/desktop/display/HeadlessWindow.h"

namespace vesk {
namespace {

std::unique_ptr<platform::Window> MakeWindow(const LaunchOptions& options) {
  const platform::PixelSize size{options.width, options.height};
  if (options.headless) return std::make_unique<platform::HeadlessWindow>(size);
  return platform::OpenDesktopWindow("Vesk Siege", size, options.shrinksToFit);
}

}  // namespace

std::unique_ptr<platform::Services> AssembleServices(const LaunchOptions& options) {
  auto services = std::make_unique<platform::Services>();
  services->window = MakeWindow(options);
  return services;
}

}  // namespace vesk
