/// One installed font. It knows its characters without opening its file.
#pragma once

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Fonts.h"

namespace vesk::platform {

struct FontName {
  const char* family;
  int weight;          ///< On fontconfig's scale.
  const char* script;  ///< The ISO 15924 code by which its text is shaped.
};

class FontFace {
 public:
  /// A font that is not installed has no characters.
  FontFace(FcConfig* config, FontName name);
  FontFace(FontFace&&) noexcept;
  ~FontFace();

  bool IsInstalled() const { return _characters != nullptr; }
  bool Has(char32_t character) const;

  /// In ems.
  float Measure(const std::string& text);
  GlyphMask Rasterise(const std::string& text, float size, int outline);

 private:
  class MappedFile;

  /// A change of size or outline empties an open font's glyph cache, so each size and outline in use has a font of its
  /// own. They all read the one copy of the file in memory.
  struct OpenFont {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
    int sizeSteps = 0;
    int outline = 0;
    std::uint64_t lastUse = 0;
  };

  TTF_Font* Prepare(float size, int outline);
  TTF_Font* Open(int sizeSteps);

  const char* _script;
  std::string _file;
  int _indexInFile = 0;
  std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> _characters{nullptr, FcCharSetDestroy};
  std::unique_ptr<MappedFile> _contents;
  /// Closed before the file that they read.
  std::vector<OpenFont> _fonts;
  std::uint64_t _uses = 0;
};

}  // namespace vesk::platform
