/*
 * Describes the rune boards, checks them and answers lookups on the active one. RuneListInfo
 * inherits a board of its own, whose rows must name runes found on every board in Patterns.
 * Lookups by id, type or row go through ActivePattern, which reads the tuning index, while
 * MostLevelOf searches all of Patterns. Owned levels are not kept here: the caller passes them in
 * as runeProgress.
 */
#include "game/Scripts/MasterDatas/Skills/RuneListInfo.h"

#include <algorithm>

#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {

EnumNames NamesOf(RuneType) {
  using enum RuneType;
  return {{"BaseHealth", BaseHealth}, {"Coins", Coins},           {"BattleReset", BattleReset},
          {"VeskDamage", VeskDamage}, {"VeskHealth", VeskHealth}, {"FoodsProduction", FoodsProduction},
          {"AdBoost", AdBoost}};
}

void RuneTypeInfo::Describe(Fields& f) {
  f.Required("ID", ID);
  f.Required("RuneType", RuneType);
  f("Name", Name);
  f("DescriptionFormat", DescriptionFormat);
  f("ValueAdd", ValueAdd);
  f("ValueAddLast", ValueAddLast);
  f("MaxLevel", MaxLevel);
  f.Required("Icon", Icon);
  f.Check(MaxLevel >= 1, "a rune has at least one level");
}

void RuneTypeInfo::Check(ContentCheck& check) {
  RequireText(check, *this, NameKey());
  RequireText(check, *this, DescriptionKey());
}

std::string RuneTypeInfo::NameKey() const { return Format("rune_name_{0:000}", ID); }
std::string RuneTypeInfo::DescriptionKey() const { return Format("rune_description_{0:000}", ID); }

// Gives the total up to the level, not the last step. With ValueAdd 5, ValueAddLast 20 and
// MaxLevel 3, levels 1, 2 and 3 give 5, 10 and 30; level 0 gives 0.
float RuneTypeInfo::Value(int lv) const {
  return ValueAdd * static_cast<float>(lv - 1) + (lv == MaxLevel ? ValueAddLast : ValueAdd);
}

std::string RuneTypeInfo::EffectString(int lv) const { return Localizer::Localize(DescriptionKey(), Value(lv)); }

void RuneInfo::Describe(Fields& f) {
  f.Required("ID", ID);
  f("Rune", Rune);
  f("Prerequisites", Prerequisites);
}

void RuneListPatternInfo::Describe(Fields& f) {
  f("RuneInfos", RuneInfos);
  f("RuneLines", RuneLines);
  for (const RuneInfo& rune : RuneInfos) {
    // Find returns the first rune with the id, so a later duplicate gets an address other than its
    // own and fails.
    f.Check(Find(rune.ID) == &rune, Format("the id {0} is used twice", rune.ID));
    for (const int id : rune.Prerequisites) f.Check(Find(id), Format("the prerequisite {0} is not on the board", id));
  }
}

const RuneInfo* RuneListPatternInfo::Find(int id) const {
  return FirstWhere(RuneInfos, [id](const RuneInfo& rune) { return rune.ID == id; });
}

void RuneListInfo::Describe(Fields& f) {
  // The inherited part comes first, because the loop below reads its RuneLines.
  RuneListPatternInfo::Describe(f);
  f("Patterns", Patterns);
  f.Check(!Patterns.empty(), "there must be a board to choose");
  // The screen lays out these rows whichever board is active, so every board must know every rune in them.
  for (std::size_t row = 0; row < RuneLines.size(); ++row) {
    const std::vector<int>& ids = RuneLines[row].IDs;
    f.Check(!ids.empty() && ids.size() <= 3, Format("row {0} must hold one to three runes", row + 1));
    for (const int id : ids) {
      for (std::size_t pattern = 0; pattern < Patterns.size(); ++pattern) {
        f.Check(Patterns[pattern].Find(id) != nullptr,
                Format("row {0} names the rune {1}, which board {2} does not hold", row + 1, id, pattern));
      }
    }
  }
}

const RuneInfo* RuneListInfo::GetRuneInfo(RuneType type) const {
  return FirstWhere(ActivePattern().RuneInfos, [type](const RuneInfo& rune) { return rune.Rune->RuneType == type; });
}

// The row is taken from the active board's own RuneLines, not from the inherited ones. An index
// past the last row makes at() throw.
std::vector<const RuneInfo*> RuneListInfo::GetRuneLineInfo(int index) const {
  std::vector<const RuneInfo*> line;
  for (const int id : ActivePattern().RuneLines.at(static_cast<std::size_t>(index)).IDs)
    line.push_back(GetRuneInfo(id));
  return line;
}

float RuneListInfo::GetRuneValue(const OrderedMap<int, int>& runeProgress, RuneType runeType) const {
  const RuneListPatternInfo& board = ActivePattern();
  float total = 0;
  for (const auto& [id, level] : runeProgress) {
    const RuneInfo* rune = board.Find(id);
    if (rune && rune->Rune->RuneType == runeType) total += rune->Rune->Value(level);
  }
  return total;
}

// ActivePattern is not asked, so the tuning value stays as it is. A rune with 5 levels on one
// board and 10 on another gives 10.
int RuneListInfo::MostLevelOf(int id) const {
  int most = -1;
  for (const RuneListPatternInfo& board : Patterns) {
    if (const RuneInfo* rune = board.Find(id)) most = std::max(most, rune->Rune->MaxLevel);
  }
  return most;
}

const RuneListPatternInfo& RuneListInfo::ActivePattern() const {
  // The tuning value itself is put right, so that its other readers see the same board.
  int& index = GameConstant::Get().RuneListPatternIndex;
  // With two boards, an index of 2 becomes 0. Board 0 must exist for this, which is why Describe
  // demands a board in Patterns.
  if (!EntryAt(Patterns, index)) index = 0;
  return Patterns.at(static_cast<std::size_t>(index));
}

}  // namespace vesk
