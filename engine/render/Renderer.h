/// Draws the scene into the run's window.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/PerRun.h"
#include "engine/render/art/Rasters.h"

namespace vesk {

class Renderer {
 public:
  static Renderer& Get() { return PerRun<Renderer>(); }

  /// Draws the scene as it stands and shows it.
  void Present();

  /// Draws the scene as it stands into a picture.
  platform::Bitmap Capture();

  const Rasters& GetRasters() const { return _rasters; }

 private:
  platform::Graphics& Draw(bool followsLastFrame);

  Rasters _rasters;
  std::optional<std::int64_t> _lastShownFrame;
};

}  // namespace vesk
