/*
 * Builds a table of properties whose value and holder types are hidden behind plain function
 * pointers. Content and live values both pass through Pack into a KeyValue, and Unpack turns them
 * back before a setter runs. A row's find, get and set share one list of holder classes, so an
 * object given to get or set must come from that same row's find. Sprites travel as indexes into a
 * list kept per run, which reading a key or a live value may extend.
 */
#include "engine/motion/AnimatedProperty.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Numbers.h"
#include "engine/core/PerRun.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

using Blend = AnimatedProperty::Blend;

/// A key holds a sprite as its place in this list.
struct KeyedSprites {
  // Entries are only ever appended, so an index held by a key keeps its meaning.
  std::vector<Sprite> list;
};

KeyValue Pack(float value) { return {value}; }
KeyValue Pack(bool value) { return {value ? 1.0F : 0.0F}; }
KeyValue Pack(Vec2 value) { return {value.x, value.y}; }
KeyValue Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
// Equal sprites get equal indexes: the first sprite packs as 0, a different one as 1, the first
// again as 0. Packed values can thus be compared in place of the sprites.
KeyValue Pack(const Sprite& value) {
  auto& sprites = PerRun<KeyedSprites>().list;
  auto found = std::ranges::find(sprites, value);
  // Inserting may move the storage, so the iterator has to be taken anew from the insert.
  if (found == sprites.end()) found = sprites.insert(found, value);
  return {static_cast<float>(found - sprites.begin())};
}

void Unpack(const KeyValue& packed, float& value) { value = packed[0]; }
void Unpack(const KeyValue& packed, bool& value) { value = packed[0] != 0; }
void Unpack(const KeyValue& packed, Vec2& value) { value = {packed[0], packed[1]}; }
void Unpack(const KeyValue& packed, Color& value) { value = {packed[0], packed[1], packed[2], packed[3]}; }
// An index outside the list throws here instead of reading past its end.
void Unpack(const KeyValue& packed, Sprite& value) { value = PerRun<KeyedSprites>().list.at(ToInt(packed[0])); }

// The order of the holders is their priority. Node stands for the node itself and needs no search;
// null comes back only when the last class is not found either.
template <class Holder, class... Others>
Object* Find(Node& node) {
  if constexpr (std::is_same_v<Holder, Node>) {
    return &node;
  } else if constexpr (sizeof...(Others) == 0) {
    return node.Find<Holder>();
  } else {
    Object* found = node.Find<Holder>();
    return found ? found : Find<Others...>(node);
  }
}

/// Calls `use` with what `Find` has found, as the class that it is.
template <class Holder, class... Others, class Use>
void With(Object& target, Use use) {
  // The last class is cast without a check: the target came from Find with the same list, and the
  // classes before it have been ruled out.
  if constexpr (sizeof...(Others) == 0) {
    use(static_cast<Holder&>(target));
  } else if (auto* holder = dynamic_cast<Holder*>(&target)) {
    use(*holder);
  } else {
    With<Others...>(target, use);
  }
}

/// A property of type `T`, which belongs to the first of `Holders` that a node has.
template <class T, class... Holders>
struct Property {
  // Get and Set are passed only for their types. Lambdas without captures can be built from the
  // type alone, so the two below capture nothing and convert to function pointers.
  template <class Get, class Set>
  static constexpr AnimatedProperty Of(std::string_view name, Blend blend, Get, Set) {
    const auto get = [](Object& target) {
      KeyValue packed{};
      With<Holders...>(target, [&](auto& holder) { packed = Pack(Get()(holder)); });
      return packed;
    };
    const auto set = [](Object& target, const KeyValue& packed) {
      T value{};
      Unpack(packed, value);
      With<Holders...>(target, [&](auto& holder) { Set()(holder, value); });
    };
    return {name, blend, Read, Find<Holders...>, get, set};
  }

  static KeyValue Read(Fields& f) {
    T value{};
    Visit(f, value);
    return Pack(value);
  }
};

// The holder order matters on a node with both a Graphic and a CanvasGroup: "color" goes to the
// Graphic, while "alpha" and "flash" go to the group.
constexpr std::array kProperties{
    Property<Vec2, Node>::Of(
        "position", Blend::Add, [](Node& node) { return node.AnchoredPosition(); },
        [](Node& node, Vec2 position) { node.SetAnchoredPosition(position); }),
    Property<float, Node>::Of(
        "rotation", Blend::Add, [](Node& node) { return node.Rotation(); },
        [](Node& node, float degrees) { node.SetRotation(degrees); }),
    Property<Vec2, Node>::Of(
        "scale", Blend::Multiply, [](Node& node) { return node.Scale(); },
        [](Node& node, Vec2 scale) { node.SetScale(scale); }),
    Property<bool, Node>::Of(
        "active", Blend::Switch, [](Node& node) { return node.IsActive(); },
        [](Node& node, bool active) { node.SetActive(active); }),
    Property<Color, Graphic, CanvasGroup>::Of(
        "color", Blend::Replace, [](auto& holder) { return holder.GetColor(); },
        [](auto& holder, Color color) { holder.SetColor(color); }),
    Property<float, CanvasGroup, Graphic>::Of(
        "alpha", Blend::Replace, [](auto& holder) { return holder.Alpha(); },
        [](auto& holder, float alpha) { holder.SetAlpha(Clamp01(alpha)); }),
    Property<float, CanvasGroup, Graphic>::Of(
        "flash", Blend::Replace, [](auto& holder) { return holder.Flash(); },
        [](auto& holder, float flash) { holder.SetFlash(Clamp01(flash)); }),
    Property<float, Image>::Of(
        "fill", Blend::Replace, [](Image& image) { return image.FillAmount(); },
        [](Image& image, float amount) { image.SetFillAmount(amount); }),
    Property<Sprite, Image, SpriteRenderer>::Of(
        "sprite", Blend::Switch, [](auto& holder) { return holder.GetSprite(); },
        [](auto& holder, const Sprite& sprite) { holder.SetSprite(sprite); }),
};

}  // namespace

std::span<const AnimatedProperty> AnimatedProperty::All() { return kProperties; }

}  // namespace vesk
