/*
 * Turns time spans into short two-part texts and cuts long names to the width of a label. The
 * cutting asks the label itself, by setting a trial text and reading IsClipped.
 */
#include "game/Scripts/Views/Modes/ModeTimeText.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/ui/Label.h"

namespace vesk {

std::string ModeTimeText::Of(TimeSpan span) {
  // The smaller unit is dropped: 1 day, 0 hours and 50 minutes gives "1d 0h".
  if (span.Days() > 0) return Format("{0}d {1}h", span.Days(), span.Hours());
  return Format("{0}h {1}m", span.Hours(), span.Minutes());
}

std::string ModeTimeText::Left(TimeSpan span) {
  if (span.Ticks() <= 0) return "0h 0m";
  return Of(span);
}

namespace {

/// Where each letter of UTF-8 text begins.
std::vector<std::size_t> LetterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a letter, so a cut at a recorded start never splits one.
    if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) starts.push_back(i);
  }
  return starts;
}

}  // namespace

void ShowPlainName(Label& label, const std::string& name) {
  label.SetReadsTags(false);
  label.SetText(name);
  if (!label.IsClipped()) return;
  // The longest beginning that fits with the ellipsis after it.
  const std::vector<std::size_t> starts = LetterStarts(name);
  std::size_t fits = 0;
  std::size_t tooLong = starts.size();
  // Binary search: `fits` letters are taken to fit and `tooLong` are known not to. With 8 letters
  // it tries 4, then 2 or 6.
  while (tooLong - fits > 1) {
    const std::size_t letters = (fits + tooLong) / 2;
    label.SetText(name.substr(0, starts[letters]) + "…");
    (label.IsClipped() ? tooLong : fits) = letters;
  }
  // The last trial may have been too long, so the best length is set again.
  label.SetText(fits == 0 ? std::string("…") : name.substr(0, starts[fits]) + "…");
}

}  // namespace vesk
