/*
 * Passes a date through `Fields` as text; when the text does not parse, `value` keeps what it had.
 */
#include "engine/assets/Fields.h"
#include "engine/core/DateTime.h"

namespace vesk {

void Visit(Fields& f, DateTime& value) {
  std::string text = f.IsWriting() ? value.ToText() : "";
  f.Value(text);
  if (!f.IsReading()) return;
  const auto parsed = DateTime::Parse(text);
  if (!parsed) f.Fail("expected a date and time, not '" + text + "'");
  value = *parsed;
}

}  // namespace vesk
