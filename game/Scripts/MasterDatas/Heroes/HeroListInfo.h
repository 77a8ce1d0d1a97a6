/// The heroes: special units, of which the player sends one into a battle.
#pragma once

#include <string>
#include <vector>

#include "game/Scripts/MasterDatas/Decks/SoldierData.h"
#include "game/Scripts/MasterDatas/Heroes/EquipmentInfo.h"

namespace vesk {

class IHeroInfo {
 public:
  virtual ~IHeroInfo() = default;

  virtual int ID() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const vesk::BaseSoldierInfo& BaseSoldierInfo() const = 0;
  /// These multiply the numbers of the deck's first soldier.
  virtual float HPRate() const = 0;
  virtual float DamageRate() const = 0;
  virtual const Sprite& Icon() const = 0;
};

class HeroInfo : public Asset, public IHeroInfo {
 public:
  void Describe(Fields& f) override;

  int ID() const override { return _id; }
  const std::string& Name() const override { return _name; }
  const vesk::BaseSoldierInfo& BaseSoldierInfo() const override { return *_baseSoldierInfo; }
  float HPRate() const override { return _hpRate; }
  float DamageRate() const override { return _damageRate; }
  const Sprite& Icon() const override { return _icon; }

 private:
  int _id = 0;
  std::string _name;
  Ref<vesk::BaseSoldierInfo> _baseSoldierInfo;
  float _hpRate = 0;
  float _damageRate = 0;
  Sprite _icon;
};

class HeroListInfo : public Asset {
 public:
  void Describe(Fields& f) override;
  void Check(ContentCheck& check) override;

  /// Null for an unknown id.
  const HeroInfo* GetItem(int id) const;

  std::vector<Ref<HeroInfo>> Items;
  /// The passive effects that the total-boost view lists.
  std::vector<Ref<EquipmentPassiveEffectTypeInfo>> equipmentPassiveEffectTypeInfoList;
};

}  // namespace vesk
