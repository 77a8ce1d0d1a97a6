/*
 * Parses comma-separated keys into a list ordered by time, and interpolates between the two keys
 * around a given time. What a value looks like is left to the caller's `readValue`, while times
 * and eases are handled here.
 */
#include "engine/motion/Keyframes.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Culture.h"
#include "engine/core/SplitText.h"

namespace vesk {

Keyframes Keyframes::Read(const Data& text, Ease usualEase, const std::function<KeyValue(Fields&)>& readValue) {
  const Fields whole = Fields::ForContent(text);
  const auto piece = [&text](std::string_view part) {
    return Data{Data::Kind::Attribute, text.name, std::string(Trim(part)), {}, text.source};
  };

  Keyframes keyframes;
  for (std::string_view written : SplitText(whole.ReadText(), ",")) {
    written = Trim(written);
    Key key{.ease = usualEase};
    if (const auto colon = written.find(':'); colon != std::string_view::npos) {
      ReadContent(piece(written.substr(0, colon)), key.time);
      written.remove_prefix(colon + 1);
    }
    // `EndTime` is 0 while there are no keys, so this refuses a negative first time too. Equal
    // times pass, and make the value jump.
    whole.Check(key.time >= keyframes.EndTime(), "keys must be in order of time, from 0 on");

    const auto lastSpace = written.rfind(' ');
    // Without a space, `lastSpace + 1` wraps to 0 and the whole text is tried as an ease. The
    // second condition then keeps it as the value, so that a key is never left without one.
    if (const auto ease = ParseEase(written.substr(lastSpace + 1)); ease && lastSpace != std::string_view::npos) {
      key.ease = *ease;
      written = written.substr(0, lastSpace);
    }

    const Data value = piece(written);
    Fields valueField = Fields::ForContent(value);
    key.value = readValue(valueField);
    keyframes._keys.push_back(key);
  }
  return keyframes;
}

KeyValue Keyframes::At(float time) const {
  if (_keys.empty()) return {};
  // Strictly later, so that of several keys at one time the last wins: with "0: 0, 0.5: 1, 0.5: 3"
  // the value at 0.5 is 3. It also keeps the divisor below above zero.
  const auto next = std::ranges::find_if(_keys, [time](const Key& key) { return key.time > time; });
  if (next == _keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == _keys.end()) return last.value;

  const float t = Eased(next->ease, (time - last.time) / (next->time - last.time));
  KeyValue value;
  for (std::size_t i = 0; i < value.size(); ++i) value[i] = Lerp(last.value[i], next->value[i], t);
  return value;
}

}  // namespace vesk
