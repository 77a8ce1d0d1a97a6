/*
 * Tests line breaking, automatic sizing and colour tags with fonts of fixed width, so that
 * expected lines can be counted by hand. LayOut parses a text and lays it out, and LinesOf cuts
 * the result back into UTF-8 strings. The last test uses the real system fonts instead, and asks
 * whether they cover the needed scripts.
 */
#include "engine/ui/text/TextLayout.h"

#include <gmock/gmock.h>

#include "platform/Utf8.h"
#include "platform/desktop/SystemFonts.h"

namespace vesk {
namespace {

using testing::ElementsAre;

/// Every character is one em wide.
struct SquareFonts : platform::Fonts {
  bool HasGlyph(char32_t) override { return true; }
  // Counts code points, so Thai vowel signs and tone marks take up a full em each as well.
  float Measure(std::u32string_view text, Typeface) override { return static_cast<float>(text.size()); }
  std::vector<platform::GlyphMask> Rasterise(std::u32string_view, Typeface, float, int) override { return {}; }
};

// The fonts live only for this call, so tests read the finished lines, sizes and flags and measure
// nothing further.
TextLayout LayOut(std::string_view text, const TextStyle& style, Vec2 box) {
  SquareFonts fonts;
  return TextLayout::Of(RichText::Parse(text), style, box, fonts);
}

std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLine& line : layout.lines) {
    // Line bounds are positions in the parsed characters, with the end excluded, not byte offsets
    // in the tagged source.
    lines.push_back(platform::EncodeUtf8(layout.text.characters.substr(line.begin, line.end - line.begin)));
  }
  return lines;
}

TEST(TextLayout, BreaksLinesWhereEachLanguageAllows) {
  const struct {
    const char* text;
    Typeface language;
    float characters;
    std::vector<std::string> lines;
    bool splitsWord;
  } cases[] = {
      {"one two  three", Typeface::Default, 7, {"one two", "three"}, false},
      {"a\n\nb \nc", Typeface::Default, 9, {"a", "", "b", "c"}, false},
      {"a Belagerung", Typeface::Default, 6, {"a Bela", "gerung"}, true},
      {"(ab) cd", Typeface::Default, 3, {"(ab", ")", "cd"}, true},
      {"勝利した。次へ", Typeface::Default, 4, {"勝利し", "た。次へ"}, false},
      {"コインをためてランクアップ！", Typeface::Japanese, 8, {"コインをためて", "ランクアップ！"}, false},
      {"最高ランク達成！", Typeface::Japanese, 4, {"最高", "ランク", "達成！"}, false},
      {"朝ごはん\nぬいてきたのに。", Typeface::Japanese, 9, {"朝ごはん", "ぬいてきたのに。"}, false},
      {"胜利了。下一关", Typeface::SimplifiedChinese, 4, {"胜利了。", "下一关"}, false},
      {"보상을 받으세요", Typeface::Korean, 6, {"보상을", "받으세요"}, false},
      {"ดูจนจบเพื่อรับรางวัล", Typeface::Thai, 10, {"ดูจนจบ", "เพื่อรับ", "รางวัล"}, false},
      {"ที่นี่น้ำ", Typeface::Thai, 4, {"ที่", "นี่", "น้ำ"}, false},
      {"รางวัล", Typeface::Thai, 3, {"ราง", "วัล"}, true},
  };
  // At size 10 a character is 10 wide, so the third column is the line width in characters. With
  // 6, "a Belagerung" has a word too long for any line: it is cut after "a Bela" and splitsWord is
  // set. With 4, た moves down to keep the full stop off the start of a line. Spaces at a break
  // belong to neither line.
  for (const auto& [text, language, characters, lines, splitsWord] : cases) {
    const TextLayout layout = LayOut(text, {.font = language, .size = 10}, {characters * 10, 0});
    EXPECT_EQ(LinesOf(layout), lines) << text;
    EXPECT_EQ(layout.splitsWord, splitsWord) << text;
  }
}

TEST(TextLayout, WithoutWrappingBreaksOnlyAtLineFeeds) {
  // The box holds just three characters, yet "one two" stays whole.
  EXPECT_EQ(LinesOf(LayOut("one two\nthree", {.size = 10, .wrap = false}, {30, 0})),
            (std::vector<std::string>{"one two", "three"}));
}

TEST(TextLayout, AutoSizeTakesTheLargestSizeThatFitsAndTellsWhenNoneDoes) {
  const struct {
    const char* text;
    Vec2 box;
    float size;
    bool overflows;
  } cases[] = {
      {"abc", {200, 50}, 40, false},
      {"abcdef", {180, 200}, 30, false},
      {"abcd efgh", {200, 72}, 32, false},
      {"abcd efgh ijkl", {100, 50}, 24, true},
  };
  // Six characters in 180 allow a size of 30, and "abcd efgh" gets 32 by using two lines. In the
  // last case even the minimum of 24 needs three lines, too high for 50, so that size is kept and
  // the overflow is reported.
  for (const auto& [text, box, size, overflows] : cases) {
    const TextLayout layout = LayOut(text, {.size = 40, .autoSize = true, .minSize = 24}, box);
    EXPECT_EQ(layout.size, size) << text;
    EXPECT_EQ(layout.overflows, overflows) << text;
  }
}

TEST(RichText, TagsNestAndMalformedOnesStayInTheText) {
  const Color red{1, 0, 0};
  const Color blue{0, 0, 1};
  // There is one colour per character, not per byte: é has a single entry. Closing blue returns to
  // the red around it, and the surplus closing tag disappears without effect.
  const RichText nested = RichText::Parse("a<color=#ff0000>é<color=#00F>c</color>d</color></color>e");
  EXPECT_EQ(nested.characters, U"aécde");
  EXPECT_THAT(nested.colors, ElementsAre(std::nullopt, red, blue, red, std::nullopt));

  // The two bytes begin a three-byte sequence that never ends, and become a single replacement
  // character. The unreadable colour and the unfinished tag stay as plain text.
  EXPECT_EQ(RichText::Parse("1<2 <color=#zz> \xE3\x81<color=").characters, U"1<2 <color=#zz> \uFFFD<color=");
}

TEST(SystemFonts, CoverEveryScriptOfTheGameAndKeepRegionalForms) {
  const auto fonts = platform::MakeSystemFonts();
  for (const char32_t character : std::u32string(U"AßởЖกあ战戰한")) EXPECT_TRUE(fonts->HasGlyph(character));
  // A private-use code point that must have no glyph. It shows that HasGlyph does not simply agree
  // to everything.
  EXPECT_FALSE(fonts->HasGlyph(U'\U0010FFFD'));

  // The same code point is drawn for both typefaces, so different coverage proves that each uses
  // its own regional form.
  const auto shapeIn = [&](Typeface font) { return fonts->Rasterise(U"骨", font, 32, 0).at(0).coverage; };
  EXPECT_NE(shapeIn(Typeface::SimplifiedChinese), shapeIn(Typeface::TraditionalChinese));
}

}  // namespace
}  // namespace vesk
