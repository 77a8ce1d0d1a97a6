/*
 * Describes one rank's look and gives its name and description as text to show. Both text getters
 * go through TextOr, which returns the plain stored text when Localizer cannot resolve the key.
 */
#include "game/Scripts/MasterDatas/Stages/BaseStageInfo.h"

#include "framework/Localize/Localizer.h"

namespace vesk {
namespace {

std::string TextOr(const TextKey& key, const std::string& fallback) {
  return Localizer::CanLocalize(key) ? Localizer::Localize(key) : fallback;
}

}  // namespace

void BaseStageInfo::Describe(Fields& f) {
  f("BG", BG);
  f("CastleTemplate", CastleTemplate);
  f.Required("RankIcon", RankIcon);
  f("RankName", RankName);
  f("RankDescription", RankDescription);
  f.Optional("RankNameKey", RankNameKey);
  f.Optional("RankDescriptionKey", RankDescriptionKey);
  f("SoldierInfos", SoldierInfos);
  // The list is ordered by soldier kind, so a short one would leave a kind without its entry.
  f.Check(SoldierInfos.size() == kSoldierKinds, "a rank has three soldiers");
}

std::string BaseStageInfo::RankNameLocale() const { return TextOr(RankNameKey, RankName); }
std::string BaseStageInfo::RankDescriptionLocale() const { return TextOr(RankDescriptionKey, RankDescription); }

}  // namespace vesk
