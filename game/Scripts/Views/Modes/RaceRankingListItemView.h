/// The race ranking's rows: a full one for the pop-ups, and a short one for the battle screen's excerpt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/PlayMode/RaceMemberProgress.h"

namespace vesk {

class Button;
class Label;

class RaceRankingListItemView : public Component {
 public:
  void Describe(Fields& f) override;

  /// Only the player's row offers the edit button, and only it hears `onEditClick`.
  void SetUP(const RaceRankingListItemViewData& row, std::function<void()> onEditClick = {});
  void SetName(const std::string& name);

  /// What the edit button does; set by `SetUP`.
  std::function<void()> OnEditClick;

 private:
  void Woke() override;
  /// A row laid out after its name was set may find it too long only then.
  void LateStep() override;
  void EditClicked();

  Ref<Label> _rank;
  Ref<Label> _name;
  Ref<Node> _onlineBadge;
  Ref<Button> _editBtn;
  Ref<Label> _story;
  Ref<Label> _deckRank;
  Ref<Node> _energyTextContainer;
  Ref<Label> _energyText;
  Ref<Node> _rewardContainer;
  Ref<Label> _rewardText;
  Ref<Node> _isMe;
  std::string _fullName;
};

class RaceRankingListItemShortView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(const RaceRankingListItemViewData& row);

 private:
  void LateStep() override;

  Ref<Label> _rank;
  Ref<Label> _name;
  Ref<Node> _onlineBadge;
  Ref<Node> _isMe;
  std::string _fullName;
};

/// Three places of the field around the player's own.
class RaceRankingListShortView : public Component {
 public:
  void Describe(Fields& f) override;

  /// Rebuilds the field and shows the player's neighbours.
  void SetUP();
  /// Rows past the given ones keep what they showed.
  void SetUP(const std::vector<RaceRankingListItemViewData>& rows);

  /// The first place shown for the player at `selfIndex` in a field of `count`; -1 or less is no place.
  static int FirstShown(int selfIndex, int count);

 private:
  std::vector<Ref<RaceRankingListItemShortView>> _listItems;
};

}  // namespace vesk
