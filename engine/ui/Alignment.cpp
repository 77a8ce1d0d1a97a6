/*
 * Looks up the names that content uses in two fixed tables, and applies the results: an alignment
 * places a rectangle in a box, a fit resizes a node to its content.
 */
#include "engine/ui/Alignment.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

constexpr std::pair<std::string_view, Vec2> kAlignments[] = {
    {"top-left", {0, 1}},    {"top", {0.5F, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5F}},     {"centre", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottom-right", {1, 0}},
};

constexpr std::pair<std::string_view, ContentFit> kFits[] = {
    {"none", {}}, {"width", {.width = true}}, {"height", {.height = true}}, {"both", {true, true}}};

template <class T, std::size_t Count>
void ReadByName(Fields& f, const std::pair<std::string_view, T> (&choices)[Count], T& value) {
  if (!f.IsReading()) return;
  std::string names;
  for (const auto& [name, choice] : choices) {
    if (name == f.ReadText()) {
      value = choice;
      return;
    }
    // Gathers the names passed over, so that a failed lookup can list each choice.
    names.append(" ").append(name);
  }
  f.Fail("expected one of" + names);
}

}  // namespace

Rect Alignment::Place(Vec2 size, const Rect& box) const {
  // The fraction shares out the free space: a width of 40 in a box of 100 at 0.5 starts at 30. A
  // width of 140 leaves -40, starts at -20 and overhangs both sides alike.
  const Vec2 min = box.min + (box.Size() - size) * fraction;
  return {min, min + size};
}

void ContentFit::Resize(Node& node, Vec2 contentSize) const {
  if (*this) node.SetSize({width ? contentSize.x : node.Size().x, height ? contentSize.y : node.Size().y});
}

void Visit(Fields& f, Alignment& alignment) { ReadByName(f, kAlignments, alignment.fraction); }
void Visit(Fields& f, ContentFit& fit) { ReadByName(f, kFits, fit); }

}  // namespace vesk
