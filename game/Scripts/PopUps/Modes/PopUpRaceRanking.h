/// The whole race field, best first, scrolled to the player's own row. The result pop-up shows the final field.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/TimeSpan.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/PlayMode/RaceMemberProgress.h"
#include "game/Scripts/Views/Modes/RaceRankingListItemView.h"

namespace vesk {

class Label;
class ScrollList;

class PopUpRaceRanking : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::RACE_RANKING; }
  void Open(Callback onClose = {}, Callback onApply = {}) override;

  void SetTime(TimeSpan span);
  /// Rows past the row views are left out. Only the player's row hears `onEditBtnClick`.
  void SetRankingList(const std::vector<RaceRankingListItemViewData>& rows, std::function<void()> onEditBtnClick);
  void SetMeName(const std::string& name);

  int CenterIndex() const { return _centerIndex; }

 protected:
  void MakeRows();
  Routine ScrollToCenterAfter(int frames);

  virtual int FramesBeforeScroll() const { return 2; }

 private:
  Ref<Label> _timeText;
  Ref<ScrollList> _rankingListScrollContent;
  Template<RaceRankingListItemView> _rowTemplate;
  int _rowCount = 40;
  std::vector<Ref<RaceRankingListItemView>> _rankingListView;
  int _centerIndex = 0;
};

/// The field as it stood when the race ended. Closing it settles the race.
class PopUpRaceRankingResult : public PopUpRaceRanking {
 public:
  std::string_view Key() const override { return PopUpKey::RACE_RESULT; }

 protected:
  int FramesBeforeScroll() const override { return 3; }
};

}  // namespace vesk
