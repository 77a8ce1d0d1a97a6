/// The medals of races and events: how many of each, the best time of each event, and what they all add in battle.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "framework/Localize/TextKey.h"

namespace vesk {

class Button;
class Image;
class Label;
struct MedalData;

class Medal : public Component {
 public:
  void Describe(Fields& f) override;

  /// `time` is in minutes, and below 0 for none; `num` 0 is a medal not won.
  void SetData(const Sprite& icon, const std::string& name, int num, float time);
  void SetData(const MedalData& medal);

 private:
  Ref<Image> _iconImage;
  Ref<Label> _nameText;
  Ref<Label> _numText;
  Ref<Label> _timeText;
  std::vector<Ref<Image>> _grayImages;
  /// Hours and minutes, or the text of `_textKey` where one is named.
  std::string _textStr = "{0}h {1}m";
  TextKey _textKey;
};

class MedalButton : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Started() override;
  void Clicked();

  Ref<Button> _button;
};

class PopUpMedal : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::Medal; }

 private:
  void Enabled() override;

  std::vector<Ref<Medal>> _eventMedals;
  std::vector<Ref<Medal>> _raceMedals;
  Ref<Label> _passivesText;
};

}  // namespace vesk
