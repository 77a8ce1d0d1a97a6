/*
 * Reads the race's tables and checks them against each other. `RaceMemberGroupInfo` counts its
 * rivals over all groups and holds the lists of names and rewards to that number.
 */
#include "game/Scripts/MasterDatas/Modes/RaceTables.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Fields.h"

namespace vesk {

void PlayerNameListInfo::Describe(Fields& f) {
  f("Names", Names);
  f("names", _names);
}

// Earlier contents of `Names` are dropped. The list starts with one empty name because `back()`
// needs an element to append to. "Red Blue" gives two names; two spaces in a row, or an empty
// text, leave an empty name in the list.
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

// A race needs a name for every rival, and pays every place of its field, the player's included.
void RaceMemberGroupInfo::Check(ContentCheck& check) {
  // Groups of 10 and 9 make 19 rivals, which need at least 19 names and 20 rewards.
  std::size_t rivals = 0;
  for (const RaceMemberList& group : Group) rivals += group.Members.size();
  for (const auto& asset : Assets::Get().All()) {
    if (const auto* names = dynamic_cast<const PlayerNameListInfo*>(asset.get())) {
      check.Require(names->Names.size() >= rivals, names->GetSource(), "there are fewer names than rivals in a race");
    }
    if (const auto* rewards = dynamic_cast<const RaceRewardListInfo*>(asset.get())) {
      check.Require(rewards->Rewards.size() > rivals, rewards->GetSource(), "a place of the race has no reward");
    }
  }
}

void RaceRewardListInfo::Describe(Fields& f) { f("Rewards", Rewards); }

}  // namespace vesk
