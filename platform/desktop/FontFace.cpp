#include "platform/desktop/FontFace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Log.h"

namespace vesk::platform {
namespace {

/// Large enough that rounding to whole pixels does not show in a width.
constexpr float kMeasuringSize = 256;

/// SDL_ttf takes whole points, so sizes between pixels come from a lowered resolution.
constexpr int kStepsPerPixel = 4;
constexpr unsigned kDotsPerInch = 72 / kStepsPerPixel;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

const FcChar8* ToFontconfig(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

bool BelongsTo(const FcPattern* font, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, ToFontconfig(family)) == 0) return true;
  }
  return false;
}

Pattern FindFont(FcConfig* config, FontName name) {
  const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, ToFontconfig(name.family));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, name.weight);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
  if (found && !BelongsTo(found.get(), name.family)) found.reset();
  return found;
}

}  // namespace

FontFace::FontFace(FcConfig* config, FontName name) : _script(name.script) {
  const Pattern font = FindFont(config, name);
  FcChar8* file = nullptr;
  FcCharSet* characters = nullptr;
  if (!font || FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch ||
      FcPatternGetCharSet(font.get(), FC_CHARSET, 0, &characters) != FcResultMatch) {
    Log(LogLevel::Warning, fmt::format("the font {} is not installed", name.family));
    return;
  }
  _file = reinterpret_cast<const char*>(file);
  _characters.reset(FcCharSetCopy(characters));
  FcPatternGetInteger(font.get(), FC_INDEX, 0, &_indexInFile);
}

bool FontFace::Has(char32_t character) const { return _characters && FcCharSetHasChar(_characters.get(), character); }

float FontFace::Measure(const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(Prepare(_measuring, kMeasuringSize), text.c_str(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringSize;
}

GlyphMask FontFace::Rasterise(const std::string& text, float size, int outline) {
  TTF_Font* font = Prepare(outline > 0 ? _outlining : _filling, size);
  if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);

  // The palette of a shaded text runs from background to foreground, so its indices are the coverage.
  const Surface surface(TTF_RenderUTF8_Shaded(font, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
                        SDL_FreeSurface);
  if (!surface) return {};

  GlyphMask mask{.left = -outline, .top = -TTF_FontAscent(font) + outline, .width = surface->w, .height = surface->h};
  mask.coverage.reserve(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
  }
  return mask;
}

TTF_Font* FontFace::Prepare(OpenFont& open, float size) const {
  const int steps = std::max(static_cast<int>(std::lround(size * kStepsPerPixel)), kStepsPerPixel);
  if (!open.font) {
    open.font.reset(TTF_OpenFontIndexDPI(_file.c_str(), steps, _indexInFile, kDotsPerInch, kDotsPerInch));
    if (!open.font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", _file, TTF_GetError()));
    // Hinting would change the widths from size to size, and a line must be as wide as it was measured.
    TTF_SetFontHinting(open.font.get(), TTF_HINTING_NONE);
    TTF_SetFontScriptName(open.font.get(), _script);
  } else if (open.sizeSteps != steps) {
    TTF_SetFontSizeDPI(open.font.get(), steps, kDotsPerInch, kDotsPerInch);
  }
  open.sizeSteps = steps;
  return open.font.get();
}

}  // namespace vesk::platform
