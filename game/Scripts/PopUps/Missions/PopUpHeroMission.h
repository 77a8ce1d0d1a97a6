/// The hero missions: the list of today's missions, and the pop-up in which heroes are chosen for one and sent.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"

namespace vesk {

class HeroMissionContents;
class HeroMissionReward;
class HeroView;
class IconEffect;
class Label;
struct HeroMissionData;
struct HeroMissionDifficultyData;

class PopUpHeroMission : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::HERO_MISSION; }

  /// Builds a row for every mission of the table; a new day frees the missions done on the last.
  void ViewUpdate();
  /// Once every row is hidden, offers all missions again.
  void OnChange();

  void PlayRunePotionEffect(const Node& from);
  void PlayDungeonBossKeyEffect(const Node& from);

  const std::vector<Ref<HeroMissionContents>>& Rows() const { return heroMissionContentsList; }

 private:
  void Enabled() override;

  std::vector<Ref<HeroMissionContents>> heroMissionContentsList;
  Template<HeroMissionContents> heroMissionContentsTemplate;
  Ref<Node> _listParent;
  Ref<Node> _text;
  Ref<IconEffect> RunePotionEffect;
  Ref<IconEffect> DungeonBossKeyEffect;
  bool _isUpdating = false;
};

class PopUpHeroMissionInfo : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::HeroMissionInfo; }

  /// For a mission not started: heroes are chosen and sent.
  void SetData(const HeroMissionData& mission);
  /// For a mission under way, which can be called off.
  void SetData(const HeroMissionData& mission, const HeroMissionProgressData& record);
  void ViewUpdate();
  void HideArrow();

  const HeroMissionData* missionData = nullptr;
  HeroMissionProgressData progressData;
  const HeroMissionDifficultyData* difficultyData = nullptr;

 private:
  void Woke() override;
  void Toggle(HeroView& view);
  void ShowChance();
  void StartMission();
  void CallBack();

  Ref<Label> _titleText;
  Ref<Label> _descriptionText;
  Ref<Label> _difficultyText;
  Ref<Label> _parText;
  Ref<HeroMissionReward> _heroMissionReward;
  Template<HeroView> _heroViewTemplate;
  Ref<Node> _setParent;
  Ref<Node> _parent;
  std::vector<Ref<HeroView>> _heroSetViews;
  std::vector<Ref<HeroView>> _heroViews;
  Ref<Button> _button;
  Ref<Label> _timeText;
  Ref<Button> _aboutButton;
  Ref<Node> _startObject;
  Ref<Node> _runObject;
  bool _isRunning = false;
};

}  // namespace vesk
