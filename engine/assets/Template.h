/// A field that names a file under `content/templates/`, of which code makes copies while the game runs.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/assets/Fields.h"
#include "engine/core/TypeKey.h"
#include "engine/scene/Node.h"

namespace vesk {

struct Blueprint;

class TemplateBase {
 public:
  explicit operator bool() const { return _blueprint != nullptr; }
  bool operator==(const TemplateBase&) const = default;

  /// The local scale that a copy begins with.
  Vec2 RootScale() const;

  /// The template's root, where `root` is given, must have a component of that class, which the type registry knows.
  void Read(Fields& f, TypeKey root);

 protected:
  void Load(std::string_view name);
  Node& Make(Node* parent, std::optional<Vec2> worldPosition) const;

 private:
  const Blueprint& GetBlueprint() const;

  const Blueprint* _blueprint = nullptr;
};

/// `Root` is `Node`, or a component that the template's root must have. Reading one needs only a declaration of `Root`,
/// so that a table may name a class of a folder above it.
template <class Root = Node>
class Template : public TemplateBase {
 public:
  Template() = default;
  explicit Template(std::string_view name) { Load(name); }
  /// Takes a template to have this root, which only making a copy checks.
  explicit Template(const TemplateBase& other) : TemplateBase(other) {}

  /// The copy wakes inside the call. Without a parent it goes to the top of the scene.
  Root& Instantiate(Node* parent = nullptr) const { return RootOf(Make(parent, std::nullopt)); }
  Root& Instantiate(Node* parent, Vec2 worldPosition) const { return RootOf(Make(parent, worldPosition)); }

 private:
  static Root& RootOf(Node& node) {
    if constexpr (std::is_same_v<Root, Node>) {
      return node;
    } else {
      return node.Get<Root>();
    }
  }
};

template <class Root>
inline constexpr bool kRequiredField<Template<Root>> = true;

template <class Root>
void Visit(Fields& f, Template<Root>& value) {
  value.Read(f, std::is_same_v<Root, Node> ? nullptr : &kTypeKey<Root>);
}

}  // namespace vesk
