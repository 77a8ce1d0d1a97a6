#include "game/Scripts/MasterDatas/Modes/RaceTables.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Fields.h"

namespace vesk {

void PlayerNameListInfo::Describe(Fields& f) {
  f("Names", Names);
  f("names", _names);
}

void PlayerNameListInfo::SetName() {
  Names.assign(1, "");
  for (const char letter : _names) {
    if (letter == ' ') {
      Names.emplace_back();
    } else {
      Names.back() += letter;
    }
  }
}

void RaceMemberInfo::Describe(Fields& f) {
  f("UpdatingSpanHour", UpdatingSpanHour);
  f("EndStory", EndStory);
  f("EndRank", EndRank);
  f("EndEnergyUpgradedLevel", EndEnergyUpgradedLevel);
  f.Check(UpdatingSpanHour > 0, "a rival's steps lie at least an hour apart");
}

void RaceMemberList::Describe(Fields& f) { f("Members", Members); }

void RaceMemberGroupInfo::Describe(Fields& f) { f("Group", Group); }

void RaceMemberGroupInfo::Check(ContentCheck& check) {
  for (const auto& asset : Assets::Get().All()) {
    const auto* names = dynamic_cast<const PlayerNameListInfo*>(asset.get());
    if (!names) continue;
    const auto hasNames = [names](const RaceMemberList& rivals) {
      return rivals.Members.size() <= names->Names.size();
    };
    check.Require(std::ranges::all_of(Group, hasNames), names->GetSource(),
                  "there are fewer names than rivals in a race");
  }
}

void RaceRewardListInfo::Describe(Fields& f) { f("Rewards", Rewards); }

}  // namespace vesk
