/// The rune board: permanent boosts that are bought with rune potions. A tuning value chooses among several boards.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"

namespace vesk {

enum class RuneType {
  BaseHealth = 0,
  Coins = 1,
  BattleReset = 2,
  VeskDamage = 3,
  VeskHealth = 4,
  FoodsProduction = 5,
  AdBoost = 6,
};
EnumNames NamesOf(RuneType);

/// One kind of rune.
class RuneTypeInfo : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  std::string NameKey() const;
  std::string DescriptionKey() const;

  /// Every level adds `ValueAdd`, but the last adds `ValueAddLast`.
  float Value(int lv) const;
  std::string EffectString(int lv) const;

  int ID = 0;
  vesk::RuneType RuneType{};
  std::string Name;
  std::string DescriptionFormat;
  float ValueAdd = 0;
  float ValueAddLast = 0;
  int MaxLevel = 0;
  Sprite Icon;
};

/// One place on a board.
struct RuneInfo {
  void Describe(Fields& f);

  int ID = 0;
  Ref<RuneTypeInfo> Rune;
  /// The places that must be owned first.
  std::vector<int> Prerequisites;
};

/// One row of a board.
struct RuneLineInfo {
  void Describe(Fields& f) { f("IDs", IDs); }

  std::vector<int> IDs;
};

struct RuneListPatternInfo {
  void Describe(Fields& f);
  const RuneInfo* Find(int id) const;

  std::vector<RuneInfo> RuneInfos;
  std::vector<RuneLineInfo> RuneLines;
};

/// Its own board is the one that the rune screen lays out; the lookups use the active one of `Patterns`.
class RuneListInfo : public Asset, public RuneListPatternInfo {
 public:
  void Describe(Fields& f) override;

  /// Null where there is none.
  const RuneInfo* GetRuneInfo(int id) const { return ActivePattern().Find(id); }
  const RuneInfo* GetRuneInfo(RuneType type) const;
  std::vector<const RuneInfo*> GetRuneLineInfo(int index) const;

  /// The sum over the owned runes of a type. `runeProgress` gives levels by id; ids from another board count nothing.
  float GetRuneValue(const OrderedMap<int, int>& runeProgress, RuneType runeType) const;
  /// The last level that any board gives the rune, whichever is active; -1 for a rune on none.
  int MostLevelOf(int id) const;

  std::vector<RuneListPatternInfo> Patterns;

 private:
  const RuneListPatternInfo& ActivePattern() const;
};

}  // namespace vesk
