/*
 * Loads drawings by name and keeps one shared copy of each for the run. A name with a palette is
 * built from the plain drawing by replacing colours in its markup; other names are read from their
 * files. Reading a file can load the drawings it uses, so the library is entered again while a
 * load is still going on. Rasterising wraps the stored markup in a new root of the wanted size.
 */
#include "engine/render/art/SvgArt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Fields.h"
#include "engine/render/art/SvgReader.h"

namespace vesk {
namespace {

constexpr std::string_view kFolder = "art";
constexpr std::string_view kExtension = ".svg";
constexpr std::string_view kPalettesFile = "art/palettes.json";
constexpr std::size_t kColorLength = std::string_view("#rrggbb").size();

/// From a colour in lower case to the one that takes its place.
using Palette = OrderedMap<std::string, std::string>;

std::string FileOf(std::string_view name) { return fmt::format("{}/{}{}", kFolder, name, kExtension); }

// Compares seven characters from every '#', in lower case, so "#FF0000" matches the key "#ff0000".
// The colour is copied before any replacement, and the search goes on behind its '#', so a palette
// can swap two colours.
std::string Recolored(std::string markup, const Palette& palette) {
  for (auto at = markup.find('#'); at != std::string::npos; at = markup.find('#', at + 1)) {
    std::string color = markup.substr(at, kColorLength);
    std::ranges::transform(color, color.begin(), [](unsigned char letter) { return std::tolower(letter); });
    for (const auto& [from, to] : palette) {
      if (from == color) markup.replace(at, kColorLength, to);
    }
  }
  return markup;
}

class ArtLibrary {
 public:
  // The empty entry made first marks the drawing as being read. If a uses b and b uses a, the
  // inner request for a finds that entry empty and throws instead of recursing forever. Nested
  // loads add entries meanwhile, which leaves this one's iterator valid in a std::map.
  std::shared_ptr<const SvgArt> Load(std::string_view name) {
    const auto [entry, isNew] = _loaded.try_emplace(std::string(name));
    if (entry->second) return entry->second;
    if (!isNew) throw DataError(fmt::format("the sprite '{}' uses itself", name));
    try {
      return entry->second = std::make_shared<SvgArt>(Read(name));
    } catch (...) {
      // Without this, a later request after a failure would be taken for a drawing that uses
      // itself.
      _loaded.erase(entry);
      throw;
    }
  }

 private:
  SvgArt Read(std::string_view name) {
    if (const auto mark = name.rfind(SvgArt::kPaletteMark); mark != std::string_view::npos) {
      // Copies the cached drawing, so the plain one keeps its colours. Bounds and slice carry
      // over. The split is at the last mark, so a name with two applies its palettes from left to
      // right.
      SvgArt art = *Load(name.substr(0, mark));
      art.name = name;
      art.markup = Recolored(std::move(art.markup), PaletteNamed(name.substr(mark + 1)));
      return art;
    }
    if (!ContentFiles::Get().Exists(FileOf(name))) throw DataError(fmt::format("unknown sprite '{}'", name));
    return ReadSvg(name, ContentFiles::Get().ReadXml(FileOf(name)));
  }

  const Palette& PaletteNamed(std::string_view name) {
    // Read on first need, so a run that uses no palettes does not open the file.
    if (_palettes.empty()) ReadContent(ContentFiles::Get().ReadJson(kPalettesFile), _palettes);
    for (const auto& [paletteName, palette] : _palettes) {
      if (paletteName == name) return palette;
    }
    throw DataError(fmt::format("unknown palette '{}'", name));
  }

  /// A drawing that is being read has an empty entry.
  std::map<std::string, std::shared_ptr<const SvgArt>> _loaded;
  OrderedMap<std::string, Palette> _palettes;
};

}  // namespace

std::shared_ptr<const SvgArt> SvgArt::Load(std::string_view name) { return PerRun<ArtLibrary>().Load(name); }

// Bounds are y up and the viewBox y down, so its top is the negated maximum: bounds from -10 to 30
// give a top of -30 and a height of 40. Without a kept aspect ratio the drawing fills the size
// exactly, even where rounding to whole pixels changed its proportions.
platform::Bitmap SvgArt::Rasterise(platform::PixelSize size) const {
  return platform::RasteriseSvg(
      fmt::format(R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none">{}</svg>)",
                  size.width, size.height, bounds.min.x, -bounds.max.y, bounds.Size().x, bounds.Size().y, markup));
}

void CheckArt(ContentCheck& check) {
  constexpr platform::PixelSize kProofSize{48, 48};
  for (const std::string& name : ContentFiles::Get().List(kFolder, kExtension)) {
    check.Try([&] {
      const platform::Bitmap proof = SvgArt::Load(name)->Rasterise(kProofSize);
      // One pixel with any alpha is enough. A drawing can load without error and still lie wholly
      // outside its viewBox.
      if (std::ranges::any_of(proof.pixels, &platform::Pixel::a)) return;
      throw ContentError({ContentFiles::Get().Read(FileOf(name)).path, 1}, "nothing shows inside the viewBox");
    });
  }
}

}  // namespace vesk
