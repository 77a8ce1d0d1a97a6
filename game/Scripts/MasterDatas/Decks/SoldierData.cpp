/*
 * Names the table fields of the shared soldier looks and of a deck's numbers, with the limits that
 * they must keep. `Dress` joins the two by position in the list.
 */
#include "game/Scripts/MasterDatas/Decks/SoldierData.h"

namespace vesk {

void BaseSoldierInfo::Describe(Fields& f) {
  f("MoveSpeed", MoveSpeed);
  f("MotionTime", MotionTime);
  f("CoolTime", CoolTime);
  f("AttackRange", AttackRange);
  f.Required("NameKey", NameKey);
  f("Name", Name);
  f("Template", Template);
  f.Required("Icon", Icon);
  f.Check(MoveSpeed > 0 && AttackRange > 0, "a soldier needs a speed and a range");
}

void SoldierData::Describe(Fields& f) {
  f("ID", ID);
  f("Cost", Cost);
  f("KillCash", KillCash);
  f("AttackDamage", AttackDamage);
  f("HP", HP);
  f("CriticalRate", CriticalRate);
  f.Check(Cost > 0 && HP > 0, "a soldier needs a cost and hit points");
  f.Check(CriticalRate >= 0 && CriticalRate <= 1, "a critical rate lies between 0 and 1");
}

void SoldierPackInfo::Describe(Fields& f) {
  f("Soldiers", Soldiers);
  f("DefaultChargeEnergy", DefaultChargeEnergy);
}

std::vector<SoldierData> SoldierPackInfo::Dress(const std::vector<Ref<BaseSoldierInfo>>& looks) const {
  std::vector<SoldierData> dressed = Soldiers;
  // The cast limits the assignment to the `SoldierLook` part, so ID, cost, damage and hit points
  // survive. A list of looks shorter than the pack makes `at` throw; extra looks are ignored.
  for (std::size_t kind = 0; kind < dressed.size(); ++kind) static_cast<SoldierLook&>(dressed[kind]) = *looks.at(kind);
  return dressed;
}

}  // namespace vesk
