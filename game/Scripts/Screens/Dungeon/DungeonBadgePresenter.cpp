/*
 * Shows a badge on the dungeon tab while some dungeon can still be played with a key or an ad key,
 * and hooks a button to the daily schedule pop-up. The badge is decided once, in Started, and the
 * first press on the tab clears it.
 */
#include "game/Scripts/Screens/Dungeon/DungeonBadgePresenter.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"
#include "game/Scripts/Models/Progress/ModelDungeonProgress.h"
#include "game/Scripts/UIs/Tabs/TabCell.h"

namespace vesk {

void DungeonBadgePresenter::Describe(Fields& f) {
  f("badge", _badge);
  f("tabCell", _tabCell);
}

void DungeonBadgePresenter::Started() {
  DungeonProgressData& progress = GetModel<ModelDungeonProgress>().Data;
  // The present time is set before any key is asked about, so the answers below are given for
  // today.
  progress.SetDate(DTTM::Now());
  const auto hasRun = [&](const DungeonLevelsInfo& dungeon) {
    return progress.CanUseKey(dungeon.DungeonId) || progress.CanUseAdKey(dungeon.DungeonId);
  };
  if (std::ranges::any_of(GetData<DungeonListInfo>().DungeonLevelsInfos, hasRun)) {
    _badge->SetActive(true);
    _tabCell->OnClick.Add(this, &DungeonBadgePresenter::OnTabClicked);
  } else {
    // With no run left the whole node is switched off, and no tab handler is added.
    GetNode().SetActive(false);
  }
}

void DungeonBadgePresenter::OnTabClicked() {
  _badge->SetActive(false);
  // The badge is not shown again after a press, so the handler has no further work.
  _tabCell->OnClick.RemoveAll(this);
}

void DungeonDailyScheduleInfo::Describe(Fields& f) { f("button", _button); }

void DungeonDailyScheduleInfo::Started() {
  _button->OnClick.Add(this, [] { PopUpManager::Instance()->Open(PopUpKey::DailyDungeonSchedule); });
}

}  // namespace vesk
