/*
 * Measures and draws text that may need several installed fonts. `SplitByFont` cuts a text into
 * runs of neighbouring characters that share a face, and `Measure` and `Rasterise` then work run
 * by run. The faces are looked up at the first question about a character and kept from then on,
 * in the order of `kFontNames`, which serves both as index by `Typeface` and as order of fallback.
 */
#include "platform/desktop/SystemFonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/Utf8.h"
#include "platform/desktop/FontFace.h"

namespace vesk::platform {
namespace {

/// In the order of `Typeface`, which is also the order in which they are tried.
constexpr std::array kFontNames{
    FontName{"M PLUS 1", FC_WEIGHT_EXTRABOLD, "Latn"},    FontName{"Noto Sans", FC_WEIGHT_BOLD, "Cyrl"},
    FontName{"Noto Sans Thai", FC_WEIGHT_BOLD, "Thai"},   FontName{"Noto Sans CJK JP", FC_WEIGHT_BOLD, "Hani"},
    FontName{"Noto Sans CJK SC", FC_WEIGHT_BOLD, "Hani"}, FontName{"Noto Sans CJK TC", FC_WEIGHT_BOLD, "Hani"},
    FontName{"Noto Sans CJK KR", FC_WEIGHT_BOLD, "Hang"},
};

constexpr char32_t kLastLatin = U'\u024F';

/// The default font is itself Japanese. Its fallback comes before the Chinese fonts, which draw some characters
/// differently.
bool PrefersDefaultFont(char32_t character, Typeface typeface) {
  // Digits, spaces and ASCII punctuation lie below the limit too, so they are sought in the
  // default font first, whatever the typeface.
  return character <= kLastLatin || typeface == Typeface::Japanese;
}

using FontConfig = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

struct FontLibrary {
  FontLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
  }
  // A copy would call `TTF_Quit` a second time for a single `TTF_Init`.
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() { TTF_Quit(); }
};

class SystemFonts : public Fonts {
 public:
  bool HasGlyph(char32_t character) override { return FirstWith(character) != nullptr; }

  float Measure(std::u32string_view text, Typeface typeface) override {
    float width = 0;
    for (const Run& run : SplitByFont(text, typeface)) width += run.face->Measure(EncodeUtf8(run.text));
    return width;
  }

  std::vector<GlyphMask> Rasterise(std::u32string_view text, Typeface typeface, float size, int outline) override {
    std::vector<GlyphMask> masks;
    float pen = 0;
    for (const Run& run : SplitByFont(text, typeface)) {
      const std::string encoded = EncodeUtf8(run.text);
      masks.push_back(run.face->Rasterise(encoded, size, outline));
      // The pen itself stays unrounded, so that errors do not add up. At size 24, runs of 1.27 ems
      // put the second mask at 30 (30.48) and the third at 61 (60.96); adding rounded widths would
      // give 60.
      masks.back().left += static_cast<int>(std::lround(pen));
      pen += run.face->Measure(encoded) * size;
    }
    return masks;
  }

 private:
  struct Run {
    FontFace* face;
    std::u32string text;
  };

  std::vector<FontFace>& Faces() {
    if (_faces.empty()) {
      // Our own configuration: the library's default one would stay loaded for good, and the faces do not need it.
      const FontConfig config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
      if (!config) throw std::runtime_error("cannot read the system's font configuration");
      // A font that is not installed gets a face as well, so that the indices keep matching
      // `Typeface`. The list does not change afterwards, which keeps the pointers in a `Run`
      // valid.
      for (const FontName name : kFontNames) _faces.emplace_back(config.get(), name);
    }
    return _faces;
  }

  FontFace* FirstWith(char32_t character) {
    // `Faces()` has to run before `_faces.end()` is read below, since it may be what fills the
    // list.
    const auto found = std::ranges::find_if(Faces(), [&](const FontFace& face) { return face.Has(character); });
    return found == _faces.end() ? nullptr : &*found;
  }

  FontFace& FaceFor(char32_t character, Typeface typeface) {
    FontFace& preferred = Faces()[PrefersDefaultFont(character, typeface) ? 0 : static_cast<std::size_t>(typeface)];
    if (preferred.Has(character)) return preferred;
    if (FontFace* fallback = FirstWith(character)) return *fallback;

    // Any font will do to draw the box that stands for a missing glyph.
    const auto installed = std::ranges::find_if(_faces, &FontFace::IsInstalled);
    if (installed == _faces.end()) throw std::runtime_error("none of the game's fonts is installed");
    return *installed;
  }

  std::vector<Run> SplitByFont(std::u32string_view text, Typeface typeface) {
    std::vector<Run> runs;
    for (const char32_t character : text) {
      FontFace* face = &FaceFor(character, typeface);
      // Latin, Korean and again Latin letters, drawn by two faces, give three runs, because only
      // neighbours are joined. An empty text gives none, and so a width of 0 and no masks.
      if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
      runs.back().text += character;
    }
    return runs;
  }

  // Declared before the faces, and so destroyed after them: their fonts must be closed before
  // `TTF_Quit`.
  FontLibrary _library;
  std::vector<FontFace> _faces;
};

}  // namespace

std::unique_ptr<Fonts> MakeSystemFonts() { return std::make_unique<SystemFonts>(); }

}  // namespace vesk::platform
