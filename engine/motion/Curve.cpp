/*
 * Reads a curve as keyframes of one number each, held in the first float of a key's value.
 */
#include "engine/motion/Curve.h"

#include "engine/assets/Fields.h"

namespace vesk {

void Visit(Fields& f, Curve& curve) {
  if (!f.IsReading()) return;
  curve._keys = Keyframes::Read(f.Input(), Ease::Linear, [](Fields& field) {
    KeyValue value{};
    field.Value(value.front());
    return value;
  });
}

}  // namespace vesk
