/*
 * Builds a node from its properties. Simple state such as the tag and layer goes straight from a
 * field to its setter, while the placement is derived in `ReadPlacement`: the anchor sets the
 * default pivot, and the margins then rewrite size and position on the axes that the anchor
 * stretches. This fixes the order of the reads there.
 */
#include "engine/assets/NodeProperties.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

struct Anchor {
  Vec2 min{0.5F, 0.5F};
  Vec2 max{0.5F, 0.5F};
};

struct NamedAnchor {
  std::string_view name;
  Anchor anchor;
};

constexpr NamedAnchor kAnchors[] = {
    {"centre", {{0.5F, 0.5F}, {0.5F, 0.5F}}}, {"top", {{0.5F, 1}, {0.5F, 1}}},
    {"bottom", {{0.5F, 0}, {0.5F, 0}}},       {"left", {{0, 0.5F}, {0, 0.5F}}},
    {"right", {{1, 0.5F}, {1, 0.5F}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5F}, {1, 0.5F}}},    {"stretch-y", {{0.5F, 0}, {0.5F, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

// A name from the table wins; other text must be two or four numbers. Text with a character that
// no number here uses is reported as an unknown anchor, not as bad numbers.
void Visit(Fields& f, Anchor& anchor) {
  for (const NamedAnchor& named : kAnchors) {
    if (named.name != f.ReadText()) continue;
    anchor = named.anchor;
    return;
  }
  if (f.ReadText().find_first_not_of("0123456789.- ") != std::string_view::npos) {
    f.Fail("unknown anchor '" + std::string(f.ReadText()) + "'");
  }
  std::vector<float> numbers;
  vesk::Visit(f, numbers);
  f.Check(numbers.size() == 2 || numbers.size() == 4, "expected a name, or two or four numbers");
  // With two numbers the index `size() - 2` is 0, so both corners are the same point: "0 1" gives
  // (0, 1) twice. With four, the last two are the upper corner.
  anchor = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

/// On an axis that stretches, the margins take the place of the size.
void ApplyMargins(Placement& placement, float Vec2::*axis, float low, float high) {
  // Where both anchors agree the axis has a size of its own, and the margins are ignored.
  if (placement.anchorMin.*axis == placement.anchorMax.*axis) return;
  // The size counts relative to the anchors' span. With low 10, high 30 and a pivot of 0.5, the
  // size becomes -40 and the position moves by -10. A size read earlier for this axis is lost,
  // even with no margin.
  placement.size.*axis = -(low + high);
  placement.at.*axis += Lerp(low, -high, placement.pivot.*axis);
}

Placement ReadPlacement(Fields& f) {
  Anchor anchor;
  f("anchor", anchor);
  // The default pivot is the middle of the anchors, so "top-left" pivots on (0, 1) and "stretch"
  // on (0.5, 0.5).
  Placement placement{anchor.min, anchor.max, (anchor.min + anchor.max) / 2};
  f("pivot", placement.pivot);
  f("at", placement.at);
  f("size", placement.size);

  // Left, top, right, bottom; a shorter list repeats.
  std::vector<float> margin;
  f("margin", margin);
  f.Check(margin.size() <= 2 || margin.size() == 4, "a margin has one, two or four numbers");
  // The index wraps: "8 4" gives left and right 8, top and bottom 4. Three numbers are refused
  // because the bottom would wrap round to the left.
  const auto side = [&margin](std::size_t index) { return margin.empty() ? 0 : margin[index % margin.size()]; };
  ApplyMargins(placement, &Vec2::x, side(0), side(2));
  // Y grows upwards, so the bottom margin is the low one.
  ApplyMargins(placement, &Vec2::y, side(3), side(1));
  return placement;
}

// The default also picks the field's type: 0 reads an int, 0.0F a float.
template <class T>
T Read(Fields& f, std::string_view name, T value) {
  f(name, value);
  return value;
}

}  // namespace

std::unique_ptr<Node> MakeNode(const Data& properties) {
  Fields f = Fields::ForContent(properties);
  auto node = std::make_unique<Node>(Read<std::string>(f, "name", {}));
  node->SetActive(Read(f, "active", true));
  node->SetTag(Read<std::string>(f, "tag", {}));
  node->SetLayer(Read(f, "layer", 0));
  node->SetPlacement(ReadPlacement(f));
  node->SetRotation(Read(f, "rotation", 0.0F));
  node->SetScale(Read(f, "scale", Vec2{1, 1}));
  node->SetTurned(Read(f, "turned", false));
  f.EndRecord();
  return node;
}

}  // namespace vesk
