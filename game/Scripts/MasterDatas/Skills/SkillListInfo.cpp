/*
 * Describes skills and the list that holds them, checks ids and texts, and finds a skill by id or
 * type. A skill's type decides which component its Effect is described with, so SkillType has to
 * be described before Effect. Both lookups take the first match in SkillInfos and give null when
 * nothing fits.
 */
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"

#include "engine/core/Format.h"
#include "game/Scripts/MasterDatas/Lookup.h"
#include "game/Scripts/MasterDatas/TableChecks.h"

namespace vesk {

// The battle's, which the type registry knows.
class HighreturnEffect;
class Soldier;
class StoneSkillBullet;

namespace {

// Wraps the untyped template in one typed by Root, describes that under the usual field name, then
// copies it back, so that whatever the description put into the typed copy is not lost.
template <class Root>
void DescribeEffectAs(Fields& f, Template<>& effect) {
  Template<Root> checked(effect);
  f("Effect", checked);
  effect = Template<>(checked);
}

/// Three skills count on a component of their effect's root.
void DescribeEffect(Fields& f, SkillType type, Template<>& effect) {
  switch (type) {
    case SkillType::Lure: return DescribeEffectAs<Soldier>(f, effect);
    case SkillType::Stone: return DescribeEffectAs<StoneSkillBullet>(f, effect);
    case SkillType::Highreturn: return DescribeEffectAs<HighreturnEffect>(f, effect);
    // The other kinds ask for no particular component on the root.
    default: f("Effect", effect);
  }
}

}  // namespace

void SkillInfo::Describe(Fields& f) {
  f.Required("ID", ID);
  f.Required("SkillType", SkillType);
  f("Name", Name);
  f("DescriptionFormat", DescriptionFormat);
  f("IsOneShot", IsOneShot);
  f("DurationBase", DurationBase);
  f("ValueBase", ValueBase);
  f("ValueAdd", ValueAdd);
  f.Required("Icon", Icon);
  DescribeEffect(f, SkillType, Effect);
  f("Flourish", Flourish);
  f("ViewKind", ViewKind);
  // Value(0) is ValueBase alone, so this keeps the strength at level 0 above zero.
  f.Check(ValueBase > 0, "a skill needs a value");
}

void SkillInfo::Check(ContentCheck& check) {
  RequireText(check, *this, NameKey());
  RequireText(check, *this, DescriptionKey());
}

std::string SkillInfo::NameKey() const { return Format("skill_name_{0:000}", ID); }

// The keys of the texts are spelled so.
std::string SkillInfo::DescriptionKey() const { return Format("skill_descriptio_{0:000}", ID); }

void SkillListInfo::Describe(Fields& f) {
  f("SkillInfos", SkillInfos);
  f("NextSkillQueue", NextSkillQueue);
}

void SkillListInfo::Check(ContentCheck& check) {
  RequireUniqueIds(check, *this, SkillInfos, [](const auto& skill) { return skill->ID; });
}

const SkillInfo* SkillListInfo::GetSkillInfo(int id) const {
  return FirstWhere(SkillInfos, [id](const SkillInfo& skill) { return skill.ID == id; });
}

const SkillInfo* SkillListInfo::GetSkillInfo(SkillType type) const {
  return FirstWhere(SkillInfos, [type](const SkillInfo& skill) { return skill.SkillType == type; });
}

}  // namespace vesk
