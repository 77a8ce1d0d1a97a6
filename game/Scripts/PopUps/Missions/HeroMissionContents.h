/// One row of the mission list: a mission not started, under way, or waiting for its result to be collected or
/// dismissed. A mission done for today hides its row.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;
class HeroMissionReward;
class HeroView;
class Image;
class Label;
struct HeroMissionData;
struct HeroMissionDifficultyData;
struct HeroMissionProgressData;

class HeroMissionContents : public Component {
 public:
  void Describe(Fields& f) override;

  void SetData(const HeroMissionData& mission);
  void ViewUpdate();
  /// Run when the row hides itself.
  void OnChange(std::function<void()> callback) { onChange = std::move(callback); }

  bool IsVisible() const;

  const HeroMissionDifficultyData* difficultyData = nullptr;
  HeroMissionProgressData* progressData = nullptr;
  const HeroMissionData* missionData = nullptr;
  bool isRun = false;
  std::function<void()> onChange;

 private:
  void Woke() override;
  void OnClickButton();
  void OnClickInfo();
  void OpenInfo();
  void Collect();
  void Skip();
  void ShowHeroes();

  Ref<Image> _image;
  Color _normalColor;
  Color _successColor;
  Color _failedColor;
  Ref<Button> _button;
  Ref<Button> _infoButton;
  Ref<Node> _rectTransform;
  float _nonStartScale = 0;
  float _startScale = 0;
  Ref<Label> _titleText;
  Ref<Label> _difficultyText;
  Ref<Label> _timeText;
  Ref<Label> _chanceText;
  Ref<Node> _runObj;
  Ref<Node> _buttonTextObj;
  Ref<Label> _buttonText;
  Ref<Node> _buttonSkipObj;
  Ref<Label> _skipCostText;
  Ref<HeroMissionReward> _heroMissionReward;
  Ref<Node> _heroViewParent;
  Template<HeroView> _heroViewTemplate;
  std::vector<Ref<HeroView>> _heroViews;
};

/// "easy", "medium" or "hard" in the player's language, in the difficulty's colour.
void ShowDifficulty(Label& label, const HeroMissionData& mission, const HeroMissionDifficultyData& difficultyData);

}  // namespace vesk
