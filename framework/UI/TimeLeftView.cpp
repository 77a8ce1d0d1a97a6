/*
 * Writes the remaining time at the start and about twice a second after that, asking the subclass
 * for the text and then letting it end things.
 */
#include "framework/UI/TimeLeftView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace vesk {
namespace {

constexpr float kRefreshSeconds = 0.5F;

}  // namespace

void TimeLeftView::Describe(Fields& f) { f("text", _text); }

void TimeLeftView::Started() { _text->SetText(TimeLeft()); }

void TimeLeftView::Step() {
  _sinceWritten += Time::Delta();
  if (_sinceWritten <= kRefreshSeconds) return;
  // Subtracting keeps the excess, so 0.53 leaves 0.03 and the rhythm does not drift.
  _sinceWritten -= kRefreshSeconds;
  _text->SetText(TimeLeft());
  EndIfOver();
}

}  // namespace vesk
