/// Pictures in memory, and the measures of the screen: pixels from the top left corner, y down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::platform {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
  float x = 0;
  float y = 0;
};

/// A colour with straight alpha. In memory it is one SDL_PIXELFORMAT_BGRA32 pixel.
struct Pixel {
  std::uint8_t b = 0;
  std::uint8_t g = 0;
  std::uint8_t r = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

struct Bitmap {
  Bitmap() = default;
  /// All clear.
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::size_t Bytes() const { return pixels.size() * sizeof(Pixel); }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  ///< Row by row from the top.
};

/// Draws an SVG document at the width and height that its root states. Throws if it cannot be read.
Bitmap RasteriseSvg(std::string_view svg);

/// Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace vesk::platform
