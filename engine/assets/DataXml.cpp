/*
 * Parses XML with pugixml and copies the result into a `Data` tree that does not depend on the
 * pugixml document. `XmlReader` indexes the line ends first, because pugixml reports offsets and
 * not lines; elements and parse errors both get their line from that index.
 */
#include <algorithm>
#include <pugixml.hpp>

#include "engine/assets/Data.h"

namespace vesk {
namespace {

class XmlReader {
 public:
  XmlReader(std::string_view text, std::string_view file) : _file(file) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') _lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }

  Source SourceAt(std::ptrdiff_t offset) const {
    return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
  }

  Data Read(pugi::xml_node node) const {
    Data element{Data::Kind::Element, node.name(), node.child_value(), {}, SourceAt(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (element.Find(attribute.name())) {
        throw ContentError(element.source, "'" + std::string(attribute.name()) + "' is given twice");
      }
      // Attributes carry their element's line, as pugixml keeps no offset for them.
      element.items.push_back({Data::Kind::Attribute, attribute.name(), attribute.value(), {}, element.source});
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) element.items.push_back(Read(child));
    }
    return element;
  }

 private:
  std::string_view _file;
  std::vector<std::ptrdiff_t> _lineEnds;
};

}  // namespace

Data ParseXml(std::string_view text, std::string_view file) {
  const XmlReader reader(text, file);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw ContentError(reader.SourceAt(result.offset), result.description());
  return reader.Read(document.document_element());
}

}  // namespace vesk
