/// The event's missions, and the short notice that one of them has been done.
#pragma once

#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/PlayMode/EventMissionCompleter.h"
#include "game/Scripts/PlayMode/EventMissionListItemViewData.h"

namespace vesk {

class EventMissionListItemView;
class Image;
class Label;

class PopUpEventMissionList : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::EVENT_MISSION_LIST; }
  void SetTime(TimeSpan span);
  void SetIcon(const Sprite& icon);
  void SetDescription(const std::string& text);
  /// Missions past the row views are left out; row views past the missions are hidden.
  void SetEventMissionList(const std::vector<EventMissionListItemViewData>& rows);

 private:
  Ref<Label> _timeText;
  Ref<Label> _description;
  std::vector<Ref<EventMissionListItemView>> _eventMissionListView;
  Ref<Image> _icon;
};

/// Closes by itself a little after it opens. The mission it names was paid as it was done, before the notice opened.
class PopUpEventMissionComplete : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::EVENT_MISSION_COMPLETE; }
  void Open(Callback onClose = {}, Callback onApply = {}) override;
  void SetEventMission(EventMissionListItemViewData row);

 private:
  void Woke() override;
  Routine CloseLater();

  Ref<EventMissionListItemView> _eventMissionListView;
  float _shownSeconds = 2.4F;
};

}  // namespace vesk
