/*
 * Shows the medals in two groups, with the button that opens them. Each time the pop-up is enabled
 * it takes the medals of a kind from the master table and deals them out to the cells in order. A
 * cell then looks up its own count and best time in ModelMedal and draws them. Nothing is kept
 * between openings, so medals won meanwhile show at the next one.
 */
#include "game/Scripts/PopUps/Modes/PopUpMedal.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/MasterDatas/Modes/MedalListInfo.h"
#include "game/Scripts/Models/Missions/ModelMedal.h"

namespace vesk {

void Medal::Describe(Fields& f) {
  f("iconImage", _iconImage);
  f("nameText", _nameText);
  f("numText", _numText);
  f("timeText", _timeText);
  f("grayImages", _grayImages);
  f("textStr", _textStr);
  f.Optional("textKey", _textKey);
}

void Medal::SetData(const Sprite& icon, const std::string& name, int num, float time) {
  _iconImage->SetSprite(icon);
  Localizer::Localize(*_nameText);
  _nameText->SetText(name);
  _numText->SetText(num != 0 ? "x" + ToText(num) : std::string());
  // A named text key wins over the plain format. Either one gets hours as {0} and minutes as {1}.
  const std::string format = _textKey.name.empty() ? _textStr : Localizer::Localize(_textKey);
  Localizer::Localize(*_timeText);
  // A time of 125 gives 125 / 60 cut to 2 and a remainder of 5, so "2h 5m" in the default format.
  // A time of 0 still shows as "0h 0m"; a negative one leaves the text empty.
  _timeText->SetText(time < 0 ? std::string() : Format(format, ToInt(time / 60), ToInt(std::fmod(time, 60.0F))));
  const Color shade = num != 0 ? Color{1, 1, 1, 1} : Color{0.5F, 0.5F, 0.5F, 1};
  for (const Ref<Image>& image : _grayImages) image->SetColor(shade);
}

void Medal::SetData(const MedalData& medal) {
  std::string name;
  if (medal.Kind == MedalKind::Event) {
    // An event medal's Name holds the event's index as digits, and the name shown comes from that
    // event's entry.
    const int index = std::atoi(medal.Name.c_str());
    name = Localizer::Localize(GetData<EventListInfo>().GetEventInfo(index).NameKey);
  } else {
    name = medal.NameLocal();
  }
  const ModelMedal& medals = GetModel<ModelMedal>();
  SetData(medal.Sprite, name, medals.GetNum(medal), medals.GetBestTime(medal));
}

void MedalButton::Describe(Fields& f) { f("button", _button); }

void MedalButton::Started() { _button->OnClick.Add(this, &MedalButton::Clicked); }

void MedalButton::Clicked() { PopUpManager::Instance()->Open(PopUpKey::Medal); }

void PopUpMedal::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("eventMedals", _eventMedals);
  f("raceMedals", _raceMedals);
  f("passivesText", _passivesText);
}

void PopUpMedal::Enabled() {
  const MedalListInfo& table = GetData<MedalListInfo>();
  // Cells and medals are paired by position: spare cells are hidden, and medals past the last cell
  // are not shown.
  const auto show = [](const std::vector<MedalData>& medals, const std::vector<Ref<Medal>>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      cells[i]->GetNode().SetActive(i < medals.size());
      if (i < medals.size()) cells[i]->SetData(medals[i]);
    }
  };
  show(table.GetKindMedalList(MedalKind::Event), _eventMedals);
  show(table.GetKindMedalList(MedalKind::Race), _raceMedals);
  const int power = GetModel<ModelMedal>().GetSumMedalPower();
  Localizer::Localize(*_passivesText);
  _passivesText->SetText(power != 0 ? Localizer::Localize("badge_power", power) : std::string());
}

}  // namespace vesk
