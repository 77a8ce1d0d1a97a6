/*
 * Shows event missions in two ways. The list fills a fixed set of row views from the rows it is
 * given. The notice listens for completed missions, puts the latest into its single row, and
 * starts a timer at each opening that closes it.
 */
#include "game/Scripts/PopUps/Modes/PopUpEventMissionList.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/Views/Modes/EventMissionListItemView.h"
#include "game/Scripts/Views/Modes/ModeTimeText.h"

namespace vesk {

void PopUpEventMissionList::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("timeText", _timeText);
  f("description", _description);
  f("eventMissionListView", _eventMissionListView);
  f("icon", _icon);
}

void PopUpEventMissionList::SetTime(TimeSpan span) { _timeText->SetText(ModeTimeText::Of(span)); }

void PopUpEventMissionList::SetIcon(const Sprite& icon) { _icon->SetSprite(icon); }

void PopUpEventMissionList::SetDescription(const std::string& text) {
  Localizer::Localize(*_description);
  _description->SetText(text);
}

// With 5 row views and 3 missions, views 0 to 2 are filled and 3 and 4 are hidden. The second
// bounds check keeps rows[i] from being read past its end.
void PopUpEventMissionList::SetEventMissionList(const std::vector<EventMissionListItemViewData>& rows) {
  for (std::size_t i = 0; i < _eventMissionListView.size(); ++i) {
    _eventMissionListView[i]->GetNode().SetActive(i < rows.size());
    if (i < rows.size()) _eventMissionListView[i]->SetUP(rows[i]);
  }
}

void PopUpEventMissionComplete::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("eventMissionListView", _eventMissionListView);
  f("shownSeconds", _shownSeconds);
}

void PopUpEventMissionComplete::Woke() {
  EventMissionCompleter::OnComplete().Add(this, &PopUpEventMissionComplete::SetEventMission);
}

// The row is taken by value, so clearing the flag changes what the notice draws and not the
// sender's data.
void PopUpEventMissionComplete::SetEventMission(EventMissionListItemViewData row) {
  row.IsClaimed = false;
  _eventMissionListView->SetUP(row);
}

// The routine ends with the pop-up, so a pop-up closed by hand is not closed a second time.
void PopUpEventMissionComplete::Open(Callback onClose, Callback onApply) {
  PopUpBase::Open(std::move(onClose), std::move(onApply));
  Run(CloseLater());
}

Routine PopUpEventMissionComplete::CloseLater() {
  co_await Seconds{_shownSeconds};
  Close();
}

}  // namespace vesk
