/// One mission of the event: what to do, what it pays, and whether it has been paid.
#pragma once

#include "engine/scene/Component.h"
#include "game/Scripts/PlayMode/EventMissionListItemViewData.h"

namespace vesk {

class Image;
class Label;

class EventMissionListItemView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(const EventMissionListItemViewData& row);

 private:
  Ref<Label> _description;
  Ref<Image> _rewardIcon;
  Ref<Node> _rewardObj;
  Ref<Label> _rewardText;
  Ref<Node> _isClaimed;
};

}  // namespace vesk
