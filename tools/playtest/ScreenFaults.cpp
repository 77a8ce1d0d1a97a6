#include "tools/playtest/ScreenFaults.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/ScrollList.h"
#include "tools/playtest/PlayPath.h"
#include "tools/playtest/Sight.h"

namespace vesk {
namespace {

using Glimpse = Sight::Glimpse;

/// A line's box holds room above and below its letters, so two texts may meet by this share of the smaller one's size
/// before a letter touches another.
constexpr float kSliver = 0.3F;
/// Sizes and places are rounded to pixels, and so may edges be by this much.
constexpr float kPixel = 1;
constexpr float kSizeRounding = 0.5F;

const Label* LabelOf(const Glimpse& glimpse) { return dynamic_cast<const Label*>(glimpse.item->graphic); }
Node& NodeOf(const Glimpse& glimpse) { return glimpse.item->graphic->GetNode(); }

/// The path, and the text that the player reads there.
std::string Named(const Sight& sight, const Node& node) {
  const std::vector<std::string> texts = sight.TextsOf(node);
  std::string name = "'" + PlayPathOf(node) + "'";
  if (texts.empty() || texts.front().empty()) return name;
  std::string text = texts.front();
  std::ranges::replace(text, '\n', ' ');
  return fmt::format("{} (\"{}\")", name, text);
}

void CheckBoxes(const Sight& sight, std::vector<std::string>& faults) {
  std::string clipped;
  std::string split;
  for (const Node* node : sight.LabelsAndTargets()) {
    const Label* label = node->Find<Label>();
    if (label && label->IsClipped()) clipped += ' ' + PlayPathOf(*node);
    if (label && label->SplitsWord()) split += ' ' + PlayPathOf(*node);
  }
  if (!clipped.empty()) faults.push_back("text leaves its box:" + clipped);
  if (!split.empty()) faults.push_back("a word is split to fit its box:" + split);
}

std::vector<std::string> EdgesPassed(const Rect& rect, const Rect& area) {
  std::vector<std::string> edges;
  if (rect.min.x < area.min.x - kPixel) edges.emplace_back("left");
  if (rect.max.x > area.max.x + kPixel) edges.emplace_back("right");
  if (rect.min.y < area.min.y - kPixel) edges.emplace_back("top");
  if (rect.max.y > area.max.y + kPixel) edges.emplace_back("bottom");
  return edges;
}

/// What lies over all of the safe area, such as a shade that takes taps, is a backdrop rather than a target.
bool IsBackdrop(const Rect& rect, const Rect& area) { return EdgesPassed(area, rect).empty(); }

void CheckEdges(const Sight& sight, const std::vector<Glimpse>& glimpses, std::vector<std::string>& faults) {
  const Rect area = sight.SafeArea();
  std::vector<const Node*> named;
  for (const Glimpse& glimpse : glimpses) {
    Node* node = &NodeOf(glimpse);
    if (!LabelOf(glimpse)) {
      if (!glimpse.item->TakesTaps() || IsBackdrop(glimpse.rect, area)) continue;
      // A picture that only keeps taps from what lies under it, such as a pop-up's panel, is no target.
      node = PointerDispatcher::ReceiverOf(node);
      if (!node) continue;
    }
    const std::vector<std::string> edges = EdgesPassed(glimpse.rect, area);
    if (edges.empty() || std::ranges::count(named, node) > 0) continue;
    named.push_back(node);
    faults.push_back(
        fmt::format("{} runs past the {} edge of the screen", Named(sight, *node), fmt::join(edges, " and ")));
  }
}

void CheckOverlaps(const Sight& sight, const std::vector<Glimpse>& texts, std::vector<std::string>& faults) {
  const Rect screen = sight.SafeArea();
  for (std::size_t upper = 0; upper < texts.size(); ++upper) {
    for (std::size_t lower = 0; lower < upper; ++lower) {
      const Rect meeting = texts[upper].rect.Overlap(screen).Overlap(texts[lower].rect.Overlap(screen));
      const float sliver =
          kSliver * std::min(sight.PixelSizeOf(*LabelOf(texts[upper])), sight.PixelSizeOf(*LabelOf(texts[lower])));
      if (meeting.Size().x <= sliver || meeting.Size().y <= sliver) continue;
      // Where the upper one's panel hides the lower one, no letters meet: that is a text under a picture.
      if (sight.HiddenShareIn(texts[lower], meeting) > 0.5F) continue;
      faults.push_back(
          fmt::format("{} lies over {}", Named(sight, NodeOf(texts[upper])), Named(sight, NodeOf(texts[lower]))));
    }
  }
}

/// A list's items pass under what lies along its edges as it scrolls.
bool IsScrolledUnder(const Node& node, const Node& picture) {
  const ScrollList* list = node.FindAbove<ScrollList>();
  return list && !picture.IsWithin(list->GetNode());
}

/// What a button wears over its own words, such as the hand that points at it, is the button's own look.
bool IsPartOfItsButton(const Node& node, const Node& picture) {
  const Button* button = node.FindAbove<Button>();
  return button && picture.IsWithin(button->GetNode());
}

void CheckUnderPictures(const Sight& sight, const std::vector<Glimpse>& texts, std::vector<std::string>& faults) {
  for (const Glimpse& text : texts) {
    const float sliver = kSliver * sight.PixelSizeOf(*LabelOf(text));
    if (!text.hiddenBy || text.hiddenExtent.x <= sliver || text.hiddenExtent.y <= sliver) continue;
    if (IsScrolledUnder(NodeOf(text), *text.hiddenBy) || IsPartOfItsButton(NodeOf(text), *text.hiddenBy)) continue;
    faults.push_back(fmt::format("{} lies under {}", Named(sight, NodeOf(text)), Named(sight, *text.hiddenBy)));
  }
}

void CheckSizes(const Sight& sight, const std::vector<Glimpse>& texts, std::vector<std::string>& faults) {
  for (const Glimpse& text : texts) {
    const float size = sight.DesignSizeOf(*LabelOf(text));
    if (size >= kSmallestReadableText - kSizeRounding) continue;
    faults.push_back(fmt::format("{} is set at {:.0f} units, under the {:.0f} that can be read",
                                 Named(sight, NodeOf(text)), size, kSmallestReadableText));
  }
}

}  // namespace

std::vector<std::string> FaultsOnScreen(const Sight& sight) {
  std::vector<std::string> faults;
  CheckBoxes(sight, faults);

  std::vector<Glimpse> looked = sight.Glimpses();
  std::erase_if(looked, [](const Glimpse& glimpse) { return glimpse.isShaded; });
  std::vector<Glimpse> texts = looked;
  std::erase_if(texts, [](const Glimpse& glimpse) { return !LabelOf(glimpse) || LabelOf(glimpse)->Text().empty(); });

  CheckEdges(sight, looked, faults);
  CheckOverlaps(sight, texts, faults);
  CheckUnderPictures(sight, texts, faults);
  CheckSizes(sight, texts, faults);
  return faults;
}

}  // namespace vesk
