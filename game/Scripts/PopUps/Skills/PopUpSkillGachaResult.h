/// Shows what a skill draw drew: the tiles fade in one by one, a new skill with a longer pause and a brighter sound.
/// Its close buttons stay hidden until the last tile is in.
#pragma once

#include <vector>

#include "engine/audio/SoundName.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Battle/Skills/SkillData.h"

namespace vesk {

class SkillTileView;

class PopUpSkillGachaResult : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::GACHA_RESULT_SKILL; }

  void Open(Callback onClose = {}, Callback onApply = {}) override;
  /// Skills beyond the number of tiles are not shown.
  void ShowResult(std::vector<SkillData> skills);

  bool IsRevealing() const { return _reveal.IsRunning(); }

 private:
  void Woke() override;
  Routine Reveal();
  void SetCloseButtons(bool isShown);

  std::vector<Ref<SkillTileView>> _skillTileViews;
  float _firstDelay = 0.6F;
  float _showDelayNormal = 0.2F;
  float _showDelayNew = 0.8F;
  SoundName _showSound;
  SoundName _newSound;
  std::vector<SkillData> _skills;
  RoutineHandle _reveal;
};

}  // namespace vesk
