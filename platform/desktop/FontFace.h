/// One installed font. It knows its characters without opening its file.
#pragma once

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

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

  bool IsInstalled() const { return _characters != nullptr; }
  bool Has(char32_t character) const;

  /// In ems.
  float Measure(const std::string& text);
  GlyphMask Rasterise(const std::string& text, float size, int outline);

 private:
  /// A change of size or outline empties an open font's glyph cache, so each use has a font of its own.
  struct OpenFont {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
    int sizeSteps = 0;
  };

  TTF_Font* Prepare(OpenFont& open, float size) const;

  const char* _script;
  std::string _file;
  int _indexInFile = 0;
  std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> _characters{nullptr, FcCharSetDestroy};
  OpenFont _measuring;
  OpenFont _filling;
  OpenFont _outlining;
};

}  // namespace vesk::platform
