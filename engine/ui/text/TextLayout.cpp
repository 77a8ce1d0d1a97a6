#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/LineBreaks.h"
#include "platform/Fonts.h"

namespace vesk {
namespace {

/// In box units. A box that was sized to its text must hold it in spite of rounding.
constexpr float kSlack = 0.5F;
constexpr float kAutoSizeStep = 1;

/// A stretch that stays on one line, with the spaces that follow it. Widths are in ems.
struct Word {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  float spaceWidth = 0;
  bool endsLine = false;
};

/// Fills lines of one width, word by word.
struct Wrapping {
  void Place(const Word& word) {
    if (last && !last->endsLine && lines.back().width + last->spaceWidth + word.width <= width) {
      lines.back().end = word.end;
      lines.back().width += last->spaceWidth + word.width;
    } else {
      lines.push_back({word.begin, word.end, word.width});
    }
    last = word;
  }

  float width = 0;
  std::vector<TextLine> lines;
  std::optional<Word> last;
  bool splitsWord = false;
};

/// Measures the words of a text once, and then wraps them to any width.
class LineWrapper {
 public:
  LineWrapper(std::u32string_view text, const TextStyle& style, platform::Fonts& fonts)
      : _text(text), _style(style), _fonts(fonts) {
    std::size_t begin = 0;
    for (const LineBreak& next : LineBreaksOf(text, style.font)) {
      if (!next.forced && !_style.wrap && next.at < text.size()) continue;
      ReadWord(begin, next);
      begin = next.at;
    }
  }

  Wrapping Wrap(float width) const {
    Wrapping wrapping{.width = width};
    for (const Word& word : _words) {
      if (word.width <= width || !_style.wrap) {
        wrapping.Place(word);
        continue;
      }
      const std::vector<Word> clusters = SplitIntoClusters(word);
      wrapping.splitsWord |= clusters.size() > 1;
      for (const Word& cluster : clusters) wrapping.Place(cluster);
    }
    return wrapping;
  }

 private:
  float Measure(std::size_t begin, std::size_t end) const {
    return begin < end ? _fonts.Measure(_text.substr(begin, end - begin), _style.font) : 0;
  }

  /// The spaces at the end of a word count only when another word follows on its line.
  void ReadWord(std::size_t begin, const LineBreak& next) {
    std::size_t shown = next.at;
    if (next.forced) {
      while (shown > begin && IsLineEnd(_text[shown - 1])) --shown;
    }
    std::size_t end = shown;
    while (end > begin && IsBreakingSpace(_text[end - 1])) --end;
    _words.push_back({begin, end, Measure(begin, end), Measure(end, shown), next.forced});
  }

  std::vector<Word> SplitIntoClusters(const Word& word) const {
    std::vector<Word> clusters;
    std::size_t begin = word.begin;
    for (const std::size_t cut : CharacterBreaksOf(_text.substr(word.begin, word.end - word.begin))) {
      const std::size_t end = word.begin + cut;
      clusters.push_back({begin, end, Measure(begin, end)});
      begin = end;
    }
    clusters.back().spaceWidth = word.spaceWidth;
    clusters.back().endsLine = word.endsLine;
    return clusters;
  }

  std::u32string_view _text;
  const TextStyle& _style;
  platform::Fonts& _fonts;
  std::vector<Word> _words;
};

float Limit(float side) { return side > 0 ? side + kSlack : std::numeric_limits<float>::infinity(); }

float WidestLine(const std::vector<TextLine>& lines) {
  return lines.empty() ? 0 : std::ranges::max(lines, {}, &TextLine::width).width;
}

/// The spacing above the first line and below the last is empty, and may lie outside the box.
bool Overflows(const std::vector<TextLine>& lines, float size, const TextStyle& style, Vec2 limit) {
  const float height = (static_cast<float>(lines.size()) - 1) * style.lineSpacing + 1;
  return !lines.empty() && (WidestLine(lines) * size > limit.x || height * size > limit.y);
}

/// Shrinking is preferred to splitting a word.
float ChooseSize(const LineWrapper& wrapper, const TextStyle& style, Vec2 limit) {
  if (!style.autoSize) return style.size;
  const float largest = style.maxSize > 0 ? style.maxSize : style.size;
  for (float size = largest; size > style.minSize; size -= kAutoSizeStep) {
    const Wrapping wrapping = wrapper.Wrap(limit.x / size);
    if (!wrapping.splitsWord && !Overflows(wrapping.lines, size, style, limit)) return size;
  }
  return std::min(style.minSize, largest);
}

}  // namespace

TextLayout TextLayout::Of(RichText text, const TextStyle& style, Vec2 box, platform::Fonts& fonts) {
  TextLayout layout{.text = std::move(text), .font = style.font};
  const Vec2 limit{Limit(box.x), Limit(box.y)};
  const LineWrapper wrapper(layout.text.characters, style, fonts);

  layout.size = ChooseSize(wrapper, style, limit);
  layout.lineHeight = layout.size * style.lineSpacing;
  Wrapping wrapping = wrapper.Wrap(limit.x / layout.size);
  layout.lines = std::move(wrapping.lines);
  layout.splitsWord = wrapping.splitsWord;
  layout.overflows = Overflows(layout.lines, layout.size, style, limit);
  return layout;
}

Vec2 TextLayout::Extent() const { return {WidestLine(lines) * size, static_cast<float>(lines.size()) * lineHeight}; }

}  // namespace vesk
