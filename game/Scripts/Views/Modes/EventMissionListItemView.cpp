/*
 * Fills a mission row from its data in one call. The reward and the claimed mark follow IsClaimed
 * in opposite ways, so exactly one of them is switched on.
 */
#include "game/Scripts/Views/Modes/EventMissionListItemView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"

namespace vesk {

void EventMissionListItemView::Describe(Fields& f) {
  f("description", _description);
  f("rewardIcon", _rewardIcon);
  f("rewardObj", _rewardObj);
  f("rewardText", _rewardText);
  f("isClaimed", _isClaimed);
}

void EventMissionListItemView::SetUP(const EventMissionListItemViewData& row) {
  Localizer::Localize(*_description);
  // Written after the Localize call, so the row's own description is the last text set.
  _description->SetText(row.Description);
  _rewardIcon->SetSprite(row.RewardIcon);
  _rewardText->SetText(ToText(row.Reward));
  _rewardObj->SetActive(!row.IsClaimed);
  _isClaimed->SetActive(row.IsClaimed);
}

}  // namespace vesk
