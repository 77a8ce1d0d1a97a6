#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/desktop/SystemFonts.h"

namespace vesk::platform {
namespace {

using Masks = std::vector<std::tuple<int, int, int, int, std::vector<std::uint8_t>>>;

Masks Draw(Fonts& fonts, float size, int outline) {
  Masks masks;
  for (GlyphMask& mask : fonts.Rasterise(U"1234 Вид", Typeface::Default, size, outline)) {
    masks.emplace_back(mask.left, mask.top, mask.width, mask.height, std::move(mask.coverage));
  }
  return masks;
}

/// More sizes and outlines take turns than a face keeps open, so that one font after another is reused for another
/// size or outline: each must come out as from fonts that have drawn nothing else, and the measures stay as they were.
TEST(SystemFonts, ATextComesOutTheSameWhateverSizesWereDrawnBefore) {
  const auto fonts = MakeSystemFonts();
  std::vector<std::pair<float, int>> looks;
  for (const float size : {12.25F, 17.5F, 22.0F, 30.0F, 40.0F, 54.0F, 64.0F, 80.0F, 96.0F, 110.0F, 13.0F}) {
    for (const int outline : {0, 6}) looks.emplace_back(size, outline);
  }
  const float width = fonts->Measure(U"1234 Вид", Typeface::Default);
  std::vector<Masks> alone;
  for (const auto& [size, outline] : looks) alone.push_back(Draw(*MakeSystemFonts(), size, outline));
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
      const std::size_t look = pass == 0 ? i : looks.size() - 1 - i;
      const auto& [size, outline] = looks[look];
      EXPECT_EQ(Draw(*fonts, size, outline), alone[look]) << size << ' ' << outline;
      EXPECT_EQ(fonts->Measure(U"1234 Вид", Typeface::Default), width);
    }
  }
}

}  // namespace
}  // namespace vesk::platform
