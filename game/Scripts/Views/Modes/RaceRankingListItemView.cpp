/*
 * Fills the rows of the race ranking and picks which three places the short list shows. The short
 * list asks PlayModeManager for the player's place and all rows, cuts out the neighbours and hands
 * each one to a short row. Both kinds of row keep the full name beside the label, because the
 * label may hold only a shortened one.
 */
#include "game/Scripts/Views/Modes/RaceRankingListItemView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Views/Modes/ModeTimeText.h"

namespace vesk {

void RaceRankingListItemView::Describe(Fields& f) {
  f("rank", _rank);
  f("name", _name);
  f("onlineBadge", _onlineBadge);
  f("editBtn", _editBtn);
  f("story", _story);
  f("deckRank", _deckRank);
  f("energyTextContainer", _energyTextContainer);
  f("energyText", _energyText);
  f("rewardContainer", _rewardContainer);
  f("rewardText", _rewardText);
  f("isMe", _isMe);
}

void RaceRankingListItemView::Woke() { _editBtn->OnClick.Add(this, &RaceRankingListItemView::EditClicked); }

void RaceRankingListItemView::EditClicked() {
  if (OnEditClick) OnEditClick();
}

void RaceRankingListItemView::SetUP(const RaceRankingListItemViewData& row, std::function<void()> onEditClick) {
  _rank->SetText(ToText(row.Rank));
  SetName(row.Name);
  _onlineBadge->SetActive(row.IsOnline);
  // The final ranking has nothing to rename, so it shows no button that would do nothing.
  _editBtn->GetNode().SetActive(row.IsMe && onEditClick);
  Localizer::Localize(*_story, "story_num", row.Story);
  Localizer::Localize(*_deckRank, "rank_num", row.DeckRank);
  _energyTextContainer->SetActive(row.ShowEnergyProductionSpeed);
  _energyText->SetText(Format("{0:0.00}/s", row.EnergyProductionSpeed));
  // A place that pays nothing hides the whole reward block, not just its number.
  _rewardContainer->SetActive(row.Reward > 0);
  _rewardText->SetText(ToText(row.Reward));
  _isMe->SetActive(row.IsMe);
  // Moved last because the edit button's visibility above still tests it. An empty callback also
  // clears the one left from an earlier use of the row.
  OnEditClick = std::move(onEditClick);
}

void RaceRankingListItemView::SetName(const std::string& name) {
  // Kept so that LateStep can shorten from the whole name, not from a text that already ends in an
  // ellipsis.
  _fullName = name;
  ShowPlainName(*_name, name);
}

void RaceRankingListItemView::LateStep() {
  // A name that fits costs only this check in each step.
  if (_name->IsClipped()) ShowPlainName(*_name, _fullName);
}

void RaceRankingListItemShortView::LateStep() {
  if (_name->IsClipped()) ShowPlainName(*_name, _fullName);
}

void RaceRankingListItemShortView::Describe(Fields& f) {
  f("rank", _rank);
  f("name", _name);
  f("onlineBadge", _onlineBadge);
  f("isMe", _isMe);
}

void RaceRankingListItemShortView::SetUP(const RaceRankingListItemViewData& row) {
  _rank->SetText(ToText(row.Rank));
  _fullName = row.Name;
  ShowPlainName(*_name, row.Name);
  _onlineBadge->SetActive(row.IsOnline);
  _isMe->SetActive(row.IsMe);
}

void RaceRankingListShortView::Describe(Fields& f) { f("listItems", _listItems); }

int RaceRankingListShortView::FirstShown(int selfIndex, int count) {
  // In a field of 10, index 0 starts at 0, index 4 at 3 so that the player is in the middle, and
  // index 9 at 7 so that the last three show.
  if (selfIndex <= 0) return 0;
  if (selfIndex < count - 1) return selfIndex - 1;
  // With fewer than three members this can be negative: index 1 of 2 gives -1, and SetUP skips the
  // places that do not exist.
  return count - 3;
}

void RaceRankingListShortView::SetUP() {
  PlayModeManager& manager = *PlayModeManager::Instance();
  // The place after the rebuild, so that the player's own row is always among the three.
  manager.UpdateOnlineStates();
  const int first = FirstShown(manager.GetSelfRankIndex(), static_cast<int>(manager.RaceMemberProgresses().size()));
  const std::vector<RaceRankingListItemViewData> all = manager.GetRankingRows();
  std::vector<RaceRankingListItemViewData> rows;
  for (int i = first; i <= first + 2; ++i) {
    if (i >= 0 && i < std::ssize(all)) rows.push_back(all[static_cast<std::size_t>(i)]);
  }
  SetUP(rows);
}

void RaceRankingListShortView::SetUP(const std::vector<RaceRankingListItemViewData>& rows) {
  // Stops at the shorter of the two lists, so neither surplus rows nor surplus views are touched.
  for (std::size_t i = 0; i < rows.size() && i < _listItems.size(); ++i) _listItems[i]->SetUP(rows[i]);
}

}  // namespace vesk
