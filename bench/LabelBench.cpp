#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "engine/ui/text/TextPainter.h"

namespace vesk {
namespace {

/// What a counter or a damage number costs each time it changes. Sizes take turns, as they do on a screen. Once a font
/// has been painted at a size, no label should read a file: `file_reads` counts those of all the paints, and should
/// be 0.
void PaintingANewNumber(benchmark::State& state) {
  const BenchRun run("");
  platform::Fonts& fonts = *Platform().fonts;
  const TextLook look{.outlineColor = {0, 0, 0}, .outline = 6, .pixelsPerUnit = 0.5F};
  int number = 1000;
  const auto paint = [&] {
    const TextStyle style{.size = ++number % 2 == 0 ? 40.0F : 54.0F};
    const TextLayout layout = TextLayout::Of(RichText::Parse(std::to_string(number)), style, {}, fonts);
    benchmark::DoNotOptimize(PaintText(layout, look, fonts));
  };
  paint();
  paint();
  const double first = ReadCalls();
  const double before = ReadCalls();
  for ([[maybe_unused]] auto iteration : state) paint();
  const double costOfCounting = before - first;
  state.counters["file_reads"] = ReadCalls() - before - costOfCounting;
}
BENCHMARK(PaintingANewNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vesk
