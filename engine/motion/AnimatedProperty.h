/// The properties that an animation can drive, and how each is read from content and put on a node.
#pragma once

#include <span>
#include <string_view>

#include "engine/motion/Keyframes.h"

namespace vesk {

class Node;
class Object;

struct AnimatedProperty {
  /// How a key's value meets the value at rest.
  enum class Blend { Add, Multiply, Replace, Switch };

  static std::span<const AnimatedProperty> All();

  std::string_view name;
  Blend blend;
  KeyValue (*read)(Fields&);
  /// What has the property: the node itself or one of its components. Null if nothing there does.
  Object* (*find)(Node&);
  KeyValue (*get)(Object&);
  void (*set)(Object&, const KeyValue&);
};

}  // namespace vesk
