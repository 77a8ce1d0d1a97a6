/// A field that names a file under `content/templates/`, of which code makes copies while the game runs.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"

namespace vesk {

struct Blueprint;

class TemplateBase {
 public:
  explicit operator bool() const { return _blueprint != nullptr; }
  bool operator==(const TemplateBase&) const = default;

  /// The local scale that a copy begins with.
  Vec2 RootScale() const;

  /// `accepts`, where given, must hold for a component of the template's root.
  void Read(Fields& f, const std::type_info& type, bool (*accepts)(Component&));

 protected:
  void Load(std::string_view name);
  Node& Make(Node* parent, std::optional<Vec2> worldPosition) const;

 private:
  const Blueprint& GetBlueprint() const;

  const Blueprint* _blueprint = nullptr;
};

/// `Root` is `Node`, or a component that the template's root must have.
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
  if constexpr (std::is_same_v<Root, Node>) {
    value.Read(f, typeid(Root), nullptr);
  } else {
    value.Read(f, typeid(Root), [](Component& component) { return dynamic_cast<Root*>(&component) != nullptr; });
  }
}

}  // namespace vesk
