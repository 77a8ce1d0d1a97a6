/*
 * Reads the medals, names each by the localized text of its save key, and picks out those of one
 * kind.
 */
#include "game/Scripts/MasterDatas/Modes/MedalListInfo.h"

#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {

EnumNames NamesOf(MedalKind) {
  return {{"None", MedalKind::None}, {"Event", MedalKind::Event}, {"Race", MedalKind::Race}};
}

void MedalData::Describe(Fields& f) {
  f.Required("Sprite", Sprite);
  f("Name", Name);
  f.Required("SaveKey", SaveKey);
  f("Kind", Kind);
}

std::string MedalData::NameLocal() const { return Localizer::Localize(SaveKey); }

void MedalListInfo::Check(ContentCheck& check) {
  for (const MedalData& medal : List) RequireText(check, *this, medal.SaveKey);
}

// Filters a copy, so `List` stays whole and the table's order is kept. A kind that no medal has
// gives an empty list.
std::vector<MedalData> MedalListInfo::GetKindMedalList(MedalKind kind) const {
  std::vector<MedalData> medals = List;
  std::erase_if(medals, [kind](const MedalData& medal) { return medal.Kind != kind; });
  return medals;
}

}  // namespace vesk
