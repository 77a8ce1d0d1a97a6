/*
 * Shows a race ranking in a fixed pool of rows made once from a template. SetRankingList fills the
 * pool and notes in _centerIndex which row is the player's; the scroll after opening and SetMeName
 * both rely on that index. Filling and renaming make the rows themselves if need be, so either may
 * come before the first opening.
 */
#include "game/Scripts/PopUps/Modes/PopUpRaceRanking.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "game/Scripts/Views/Modes/ModeTimeText.h"

namespace vesk {

void PopUpRaceRanking::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f.Optional("timeText", _timeText);
  f("rankingListScrollContent", _rankingListScrollContent);
  f("rowTemplate", _rowTemplate);
  f("rowCount", _rowCount);
  f.Check(_rowCount > 0, "rowCount must be above 0");
}

// The rows are made when they are first needed, which may be before the pop-up has ever been shown.
void PopUpRaceRanking::MakeRows() {
  if (!_rankingListView.empty()) return;
  Node& content = _rankingListScrollContent->Content();
  for (int i = 0; i < _rowCount; ++i) {
    RaceRankingListItemView& row = _rowTemplate.Instantiate(&content);
    row.GetNode().SetName("row-" + std::to_string(i + 1));
    _rankingListView.emplace_back(&row);
  }
}

void PopUpRaceRanking::Open(Callback onClose, Callback onApply) {
  PopUpBase::Open(std::move(onClose), std::move(onApply));
  Run(ScrollToCenterAfter(FramesBeforeScroll()));
}

// The index is read after the wait, so a list set during those frames decides where the scroll
// goes. With no row for the player, the list stays where it is.
Routine PopUpRaceRanking::ScrollToCenterAfter(int frames) {
  for (int frame = 0; frame < frames; ++frame) co_await NextFrame{};
  if (_centerIndex < 0 || _centerIndex >= std::ssize(_rankingListView)) co_return;
  _rankingListScrollContent->ScrollTo(_rankingListView[static_cast<std::size_t>(_centerIndex)]->GetNode());
}

void PopUpRaceRanking::SetTime(TimeSpan span) {
  if (_timeText) _timeText->SetText(ModeTimeText::Of(span));
}

void PopUpRaceRanking::SetRankingList(const std::vector<RaceRankingListItemViewData>& rows,
                                      std::function<void()> onEditBtnClick) {
  MakeRows();
  // With 40 row views and 25 entries, rows 0 to 24 are filled and 25 to 39 are hidden.
  const std::size_t shown = std::min(rows.size(), _rankingListView.size());
  // Reset before each fill, so a player who is absent or past the last row view leaves -1 and not
  // the row of an earlier list.
  _centerIndex = -1;
  for (std::size_t i = 0; i < _rankingListView.size(); ++i) {
    RaceRankingListItemView& view = *_rankingListView[i];
    view.GetNode().SetActive(i < shown);
    if (i >= shown) continue;
    if (rows[i].IsMe) {
      view.SetUP(rows[i], onEditBtnClick);
      _centerIndex = static_cast<int>(i);
    } else {
      view.SetUP(rows[i]);
    }
  }
}

void PopUpRaceRanking::SetMeName(const std::string& name) {
  MakeRows();
  if (_centerIndex >= 0 && _centerIndex < std::ssize(_rankingListView)) {
    _rankingListView[static_cast<std::size_t>(_centerIndex)]->SetName(name);
  }
}

}  // namespace vesk
