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
    for (std::size_t begin = 0; begin < text.size();) begin = ReadWord(begin);
  }

  Wrapping Wrap(float width) const {
    Wrapping wrapping{.width = width};
    for (const Word& word : _words) {
      if (word.width <= width || !_style.wrap) {
        wrapping.Place(word);
        continue;
      }
      wrapping.splitsWord = true;
      for (const Word& cluster : SplitIntoClusters(word)) wrapping.Place(cluster);
    }
    return wrapping;
  }

 private:
  float Measure(std::size_t begin, std::size_t end) const {
    std::u32string shown(_text.substr(begin, end - begin));
    std::erase(shown, kZeroWidthSpace);
    return _fonts.Measure(shown, _style.font);
  }

  bool EndsWord(std::size_t at) const {
    return _text[at] == U'\n' || (_style.wrap && MayBreakBetween(_text[at - 1], _text[at]));
  }

  /// Gives the place at which the next word begins.
  std::size_t ReadWord(std::size_t begin) {
    std::size_t next = begin;
    if (_text[next] != U'\n') {
      ++next;
      while (next < _text.size() && !EndsWord(next)) ++next;
    }
    std::size_t end = next;
    while (end > begin && IsBreakingSpace(_text[end - 1])) --end;

    const bool endsLine = next < _text.size() && _text[next] == U'\n';
    _words.push_back({begin, end, Measure(begin, end), Measure(end, next), endsLine});
    return endsLine ? next + 1 : next;
  }

  std::vector<Word> SplitIntoClusters(const Word& word) const {
    std::vector<Word> clusters;
    std::size_t begin = word.begin;
    for (std::size_t end = begin + 1; end < word.end; ++end) {
      if (FormCluster(_text[end - 1], _text[end])) continue;
      clusters.push_back({begin, end, Measure(begin, end)});
      begin = end;
    }
    clusters.push_back({begin, word.end, Measure(begin, word.end), word.spaceWidth, word.endsLine});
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
  layout.lines = wrapper.Wrap(limit.x / layout.size).lines;
  layout.overflows = Overflows(layout.lines, layout.size, style, limit);
  return layout;
}

Vec2 TextLayout::Extent() const { return {WidestLine(lines) * size, static_cast<float>(lines.size()) * lineHeight}; }

}  // namespace vesk
