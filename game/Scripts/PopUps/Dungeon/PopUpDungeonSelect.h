/// Chooses a level of one dungeon, shows its reward and the keys left, and enters it.
#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class Image;
class Label;
class RewardView;
struct DungeonLevelsInfo;
struct DungeonProgressData;

class PopUpDungeonSelect : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::DUNGEON_SELECT; }

  /// Opens on the next level to clear, or on the last once all are. Both must outlast the pop-up's next `SetData`.
  void SetData(int id, const DungeonLevelsInfo& dungeonLevelsInfo, const DungeonProgressData& dungeonProgressData);

  int LevelIndex() const { return _lvIndex; }

  /// With the dungeon's id and the level's index.
  Signal<int, int> OnEnter;

 private:
  void Started() override;
  void SetDetails(int levelIndex);
  void Left();
  void Right();
  void Enter();

  Ref<Label> _headerText;
  Ref<Label> _sectionText;
  Ref<Label> _rewardText;
  std::vector<Ref<Label>> _keyCountTexts;
  Ref<Image> _keyIcon;
  Ref<Node> _keyView;
  Ref<Node> _adView;
  Ref<Button> _left;
  Ref<Button> _right;
  Ref<Button> _enterBtn;
  Ref<Image> _rewardIcon;
  Ref<Node> _canReplayObj;
  Ref<Node> _canNotReplayObj;
  Ref<RewardView> rewardView;

  int _lvIndex = 0;
  /// The recorded progress.
  int _lvMax = 0;
  /// The highest level that may be chosen.
  int _lvCount = 0;
  int _id = 0;
  const DungeonLevelsInfo* _dungeonLevelsInfo = nullptr;
  const DungeonProgressData* _dungeonProgressData = nullptr;
};

}  // namespace vesk
