#include "platform/desktop/FontFace.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/Log.h"

namespace vesk::platform {
namespace {

/// Large enough that rounding to whole pixels does not show in a width.
constexpr float kMeasuringSize = 256;
/// The measuring size, and a few that labels show at once. Past that, the longest unused font takes the new size.
constexpr std::size_t kOpenSizes = 8;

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

/// A whole font file in memory, read by the system as its pages are first touched.
class FontFace::MappedFile {
 public:
  explicit MappedFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0 &&
        status.st_size <= std::numeric_limits<int>::max()) {
      _size = static_cast<std::size_t>(status.st_size);
      _data = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    if (descriptor >= 0) close(descriptor);
    if (_data == MAP_FAILED) throw std::runtime_error(fmt::format("cannot open the font {}", path));
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() { munmap(_data, _size); }

  /// SDL_ttf closes it with the font.
  SDL_RWops* Read() const { return SDL_RWFromConstMem(_data, static_cast<int>(_size)); }

 private:
  void* _data = MAP_FAILED;
  std::size_t _size = 0;
};

FontFace::FontFace(FontFace&&) noexcept = default;

FontFace::~FontFace() = default;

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
  TTF_SizeUTF8(Prepare(kMeasuringSize, 0), text.c_str(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringSize;
}

GlyphMask FontFace::Rasterise(const std::string& text, float size, int outline) {
  TTF_Font* font = Prepare(size, outline);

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

TTF_Font* FontFace::Prepare(float size, int outline) {
  const int steps = std::max(static_cast<int>(std::lround(size * kStepsPerPixel)), kStepsPerPixel);
  const auto found = std::ranges::find_if(
      _fonts, [&](const OpenFont& open) { return open.sizeSteps == steps && open.outline == outline; });
  OpenFont* open = found == _fonts.end() ? nullptr : &*found;
  if (!open && _fonts.size() < kOpenSizes) {
    TTF_Font* font = Open(steps);
    open = &_fonts.emplace_back();
    open->font.reset(font);
  } else if (!open) {
    open = &*std::ranges::min_element(_fonts, {}, &OpenFont::lastUse);
    TTF_SetFontSizeDPI(open->font.get(), steps, kDotsPerInch, kDotsPerInch);
  }
  if (TTF_GetFontOutline(open->font.get()) != outline) TTF_SetFontOutline(open->font.get(), outline);
  open->sizeSteps = steps;
  open->outline = outline;
  open->lastUse = ++_uses;
  return open->font.get();
}

TTF_Font* FontFace::Open(int sizeSteps) {
  if (!_contents) _contents = std::make_unique<MappedFile>(_file);
  TTF_Font* font = TTF_OpenFontIndexDPIRW(_contents->Read(), 1, sizeSteps, _indexInFile, kDotsPerInch, kDotsPerInch);
  if (!font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", _file, TTF_GetError()));
  // Hinting would change the widths from size to size, and a line must be as wide as it was measured.
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  TTF_SetFontScriptName(font, _script);
  return font;
}

}  // namespace vesk::platform
