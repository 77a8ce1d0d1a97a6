/*
 * Turns a parsed SVG into bounds, optional slice borders and one string of markup that can be
 * inlined elsewhere. The writer walks the tree in order and appends as it goes, throwing at
 * elements and attributes that it does not support. Ids and links to them are gathered on the way
 * and matched only at the end, because a shape may come before the gradient it refers to. Used
 * drawings come from SvgArt::Load, already rewritten in the same way.
 */
#include "engine/render/art/SvgReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "engine/assets/Data.h"

namespace vesk {
namespace {

using Names = std::initializer_list<std::string_view>;

// An element in neither this list nor the next is an error, apart from "use", which is replaced by
// the drawing it names.
const Names kDrawnElements{"g",        "path",    "rect", "circle",         "ellipse",        "line",
                           "polyline", "polygon", "defs", "linearGradient", "radialGradient", "stop"};
const Names kSkippedElements{"title", "desc"};
const Names kUnsupportedAttributes{"clip-path", "mask", "filter", "class", "marker-start", "marker-mid", "marker-end"};
/// Those that place the root or a `<use>`; the rest are passed down to the shapes.
const Names kPlacingAttributes{"xmlns",      "version", "viewBox", "width", "height",
                               "data-slice", "href",    "x",       "y",     "transform"};
constexpr std::string_view kLinkStart = "url(#";

bool IsAmong(std::string_view name, Names names) { return std::ranges::find(names, name) != names.end(); }

std::array<float, 4> ReadFourNumbers(const Data& attribute) {
  std::array<float, 4> numbers{};
  std::string_view rest = attribute.text;
  for (float& number : numbers) {
    // At the end of the text nothing is found, and the minimum turns npos into the length that is
    // left. The parse then fails on an empty range, so too few numbers throw; text after the
    // fourth is ignored.
    rest.remove_prefix(std::min(rest.find_first_not_of(" ,"), rest.size()));
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // from_chars also accepts "inf" and "nan", which would pass the later comparisons or spoil the
    // bounds.
    if (error != std::errc() || !std::isfinite(number)) {
      throw ContentError(attribute.source, attribute.name + " needs four numbers");
    }
    rest.remove_prefix(end - rest.data());
  }
  return numbers;
}

Rect ReadBounds(const Data& root) {
  const Data* viewBox = root.Find("viewBox");
  if (root.name != "svg" || !viewBox) throw ContentError(root.source, "expected an <svg> with a viewBox");
  const auto [left, top, width, height] = ReadFourNumbers(*viewBox);
  if (width <= 0 || height <= 0) throw ContentError(viewBox->source, "the viewBox is empty");
  // Flips y and keeps the SVG's origin as the pivot: the viewBox "-12 -20 24 30" gives x from -12
  // to 12 and y from -10 to 20.
  return {{left, -top - height}, {left + width, -top}};
}

std::optional<Borders> ReadSlice(const Data& root, Vec2 size) {
  const Data* slice = root.Find("data-slice");
  if (!slice) return std::nullopt;
  const auto [left, top, right, bottom] = ReadFourNumbers(*slice);
  // The borders are in the viewBox's units. They may be zero, and may meet and leave no middle
  // between them.
  if (std::min({left, top, right, bottom}) < 0 || left + right > size.x || top + bottom > size.y) {
    throw ContentError(slice->source, "the data-slice borders do not fit in the viewBox");
  }
  return Borders{left, top, right, bottom};
}

/// Writes the shapes out again. Ids get a prefix of the file's own, so that inlined files cannot clash.
class MarkupWriter {
 public:
  // The prefix depends only on the name, so a drawing gets the same ids however often it is read.
  explicit MarkupWriter(std::string_view name) : _idPrefix(fmt::format("{:x}-", std::hash<std::string_view>()(name))) {}

  // The root becomes a group, so that what it sets for all shapes, such as a fill, still reaches
  // them after inlining. The markup is moved out at the end, so a writer serves for one drawing.
  std::string Write(const Data& root) {
    _markup = "<g";
    WriteAttributes(root, kPlacingAttributes);
    _markup += '>';
    WriteChildren(root);
    _markup += "</g>";
    for (const auto& [id, source] : _links) {
      if (!_ids.contains(id)) throw ContentError(source, fmt::format("nothing has the id '{}'", id));
    }
    return std::move(_markup);
  }

 private:
  void WriteChildren(const Data& element) {
    for (const Data& child : element.items) {
      // Attributes are among the items as well and have been written by the caller by now.
      if (child.kind != Data::Kind::Element || IsAmong(child.name, kSkippedElements)) continue;
      child.name == "use" ? WriteUse(child) : WriteElement(child);
    }
  }

  void WriteElement(const Data& element) {
    if (!IsAmong(element.name, kDrawnElements)) {
      throw ContentError(element.source, fmt::format("<{}> cannot be drawn", element.name));
    }
    // The rasteriser reads past the end of a shorter list.
    if (element.name.ends_with("Gradient") && std::ranges::count(element.items, "stop", &Data::name) < 2) {
      throw ContentError(element.source, "a gradient needs at least two stops");
    }
    _markup += '<' + element.name;
    WriteAttributes(element, {});
    _markup += '>';
    WriteChildren(element);
    _markup += "</" + element.name + '>';
  }

  // Replaces the element with a group around the other drawing's markup, its pivot at x and y. The
  // shift stands after the element's own transform and so applies first: "scale(2)" with x 10 and
  // y 5 puts the pivot at 20, 10. The other drawing's viewBox neither moves nor clips it.
  void WriteUse(const Data& use) {
    const auto numberOf = [&use](std::string_view name) { return use.Find(name) ? use.TextOf(name) : "0"; };
    _markup +=
        fmt::format(R"x(<g transform="{} translate({} {})")x", use.TextOf("transform"), numberOf("x"), numberOf("y"));
    WriteAttributes(use, kPlacingAttributes);
    try {
      // The href is a sprite's name, so it may carry a palette. An unknown name or a drawing that
      // uses itself is reported at the place of the use.
      _markup += '>' + SvgArt::Load(use.TextOf("href"))->markup + "</g>";
    } catch (const DataError& error) {
      throw ContentError(use.source, error.what());
    }
  }

  // Excepted names are passed over before the check for unsupported ones, and both come before
  // anything is written.
  void WriteAttributes(const Data& element, Names except) {
    for (const Data& attribute : element.items) {
      if (attribute.kind != Data::Kind::Attribute || IsAmong(attribute.name, except)) continue;
      if (IsAmong(attribute.name, kUnsupportedAttributes)) {
        throw ContentError(attribute.source, fmt::format("{} cannot be drawn", attribute.name));
      }
      _markup.append(" ").append(attribute.name).append("=\"").append(ValueOf(attribute)).append("\"");
    }
  }

  // Ids and the links to them get the same prefix, so they still match. In "url(#shine)" the id
  // starts at 5 and the bracket is at 10, so five characters are taken. Other values go out
  // unchanged.
  std::string ValueOf(const Data& attribute) {
    const std::string_view text = attribute.text;
    if (attribute.name == "id") {
      _ids.insert(text);
      return _idPrefix + attribute.text;
    }
    if (!text.starts_with(kLinkStart)) return attribute.text;
    const std::string_view id = text.substr(kLinkStart.size(), text.find(')') - kLinkStart.size());
    _links.emplace_back(id, attribute.source);
    return fmt::format("{}{}{})", kLinkStart, _idPrefix, id);
  }

  std::string _idPrefix;
  std::string _markup;
  // These and the links' ids are views into the parsed document, which must outlive the call to
  // Write.
  std::set<std::string_view> _ids;
  std::vector<std::pair<std::string_view, Source>> _links;
};

}  // namespace

SvgArt ReadSvg(std::string_view name, const Data& root) {
  const Rect bounds = ReadBounds(root);
  // Braces evaluate from left to right, so a faulty slice is reported before any fault in the
  // shapes.
  return {std::string(name), bounds, ReadSlice(root, bounds.Size()), MarkupWriter(name).Write(root)};
}

}  // namespace vesk
