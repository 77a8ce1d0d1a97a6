/*
 * Draws skills into the owned collection and runs the two potion-priced buttons for it. A press
 * builds an order for DrawPaid, which checks the price, calls back into DrawTimes and DrawSkill,
 * then spends, saves and opens the result. DrawSkill changes the model in memory only, so its
 * caller must see that the collection is saved. The wallet's signal keeps the buttons and the
 * potion count current.
 */
#include "game/Scripts/Progression/Skills/SkillGachaManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DoubleExtentions.h"
#include "framework/Util/ShuffleExtensions.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Progression/PaidDraw.h"

namespace vesk {
namespace {

constexpr int kTenDraw = 10;
constexpr int kTestDraws = 500;

DrawSignals<SkillData>& Signals() { return DrawSignalsOf<SkillData>(); }

ModelOwnedSkills& Skills() { return GetModel<ModelOwnedSkills>(); }
ModelWalletDouble& Wallet() { return GetModel<ModelWalletDouble>(); }
double Potions() { return Wallet().GetCount(CurrencyKindDouble::Potion); }

/// Levels that the collected copies would already buy count as reached.
bool CanGrow(const SkillInfo& skill) {
  const OwnedSkillData* owned = Skills().Data.Owneds.Find(skill.ID);
  return !owned || (owned->Lv < SkillInfo::MaxLevel && owned->GetUpAfterLv() < SkillInfo::MaxLevel);
}

/// The queue comes first and knows no maximum. An entry that the tables lost is passed over.
const SkillInfo* NextQueued(SkillListInfo& list) {
  while (!list.NextSkillQueue.empty()) {
    // Copied before the erase, which destroys the front element. The list itself is changed, so an
    // entry is served once.
    const Ref<SkillInfo> next = list.NextSkillQueue.front();
    list.NextSkillQueue.erase(list.NextSkillQueue.begin());
    if (next) return next.Get();
  }
  return nullptr;
}

const SkillInfo* RandomCandidate(const SkillListInfo& list) {
  std::vector<const SkillInfo*> candidates;
  // The pool is built anew for each draw: within a ten-draw, a skill whose last useful copy has
  // just come drops out of the next one.
  for (const Ref<SkillInfo>& skill : list.SkillInfos) {
    if (CanGrow(*skill)) candidates.push_back(skill.Get());
  }
  if (candidates.empty()) return nullptr;
  ShuffleExtensions::Shuffle(candidates);
  return candidates.front();
}

std::vector<SkillData> DrawTimes(int count) {
  std::vector<SkillData> drawn;
  for (int i = 0; i < count; ++i) {
    // Draws that find nothing are left out, so the result can be shorter than the count. If the
    // pool runs dry after 4 of 10 draws, 4 skills come back and the order's price stays the same.
    if (auto skill = SkillGachaManager::DrawSkill()) drawn.push_back(std::move(*skill));
  }
  return drawn;
}

/// The skills; the potions go with them.
void SaveDraw() { Skills().Save(); }

}  // namespace

void SkillGachaManager::Describe(Fields& f) {
  f("gacha", _gacha);
  f("gachaCount", _gachaCount);
  f("gacha10", _gacha10);
  f("gacha10Count", _gacha10Count);
  f("gemCount", _gemCount);
  f.Operation("Gacha500", [this] { Gacha500(); });
}

Signal<const SkillData&>& SkillGachaManager::OnDrawSkill() { return Signals().onDraw; }
Signal<>& SkillGachaManager::OnGacha1() { return Signals().onGacha1; }
Signal<>& SkillGachaManager::OnGacha10() { return Signals().onGacha10; }
Signal<const std::vector<SkillData>&>& SkillGachaManager::OnShowResult() { return Signals().onShow; }

std::optional<SkillData> SkillGachaManager::DrawSkill() {
  SkillListInfo& list = GetData<SkillListInfo>();
  const SkillInfo* skill = NextQueued(list);
  if (!skill) skill = RandomCandidate(list);
  if (!skill) return std::nullopt;

  auto& owneds = Skills().Data.Owneds;
  // Must be read before the entry is added below, or no skill would count as new.
  const bool isNew = !owneds.Contains(skill->ID);
  if (isNew) {
    // The first copy unlocks the skill and counts as no progress.
    owneds[skill->ID] = OwnedSkillData(skill->ID);
  } else {
    ++owneds.At(skill->ID).Progress;
  }
  // Built after the collection has changed, so it shows the skill with this copy counted.
  SkillData drawn(*skill, owneds.At(skill->ID), /*isEquipped=*/false, isNew);
  // In a paid draw this is raised before the price is taken and anything is saved, so listeners
  // still see the old potion count.
  OnDrawSkill().Raise(drawn);
  return drawn;
}

void SkillGachaManager::Woke() {
  _gacha->OnClick.Add(this, &SkillGachaManager::Gacha);
  _gacha10->OnClick.Add(this, &SkillGachaManager::Gacha10);
  const GameConstant& tuning = GameConstant::Get();
  _gachaCount->SetText(ToText(tuning.NeedPotionToBuySkill));
  _gacha10Count->SetText(ToText(tuning.NeedPotionToBuySkill10));
  Wallet().OnValueChanged.Add(this, &SkillGachaManager::OnWalletChanged);
  // Sets the buttons and the count for the potions already held, without waiting for the wallet to
  // change.
  Refresh();
}

void SkillGachaManager::OnWalletChanged(CurrencyKindDouble kind, double /*before*/, double /*after*/) {
  if (kind == CurrencyKindDouble::Potion) Refresh();
}

void SkillGachaManager::Refresh() {
  const GameConstant& tuning = GameConstant::Get();
  const double potions = Potions();
  // Holding exactly the price is enough: at a price of 100, 100 potions enable the button and 99
  // do not.
  _gacha->SetInteractable(potions >= tuning.NeedPotionToBuySkill);
  _gacha10->SetInteractable(potions >= tuning.NeedPotionToBuySkill10);
  _gemCount->SetText(ToText(potions));
}

void SkillGachaManager::Gacha() { PaidDraw(1, GameConstant::Get().NeedPotionToBuySkill, true, OnGacha1()); }

// Passes false for mayBeFirst, so a ten-draw into an empty collection raises neither of the
// first-draw events.
void SkillGachaManager::Gacha10() {
  PaidDraw(kTenDraw, GameConstant::Get().NeedPotionToBuySkill10, false, OnGacha10());
}

void SkillGachaManager::PaidDraw(int count, double price, bool mayBeFirst, Signal<>& onDone) {
  // isFirst is worked out while the order is built, before the draw runs; afterwards the
  // collection would no longer be empty. The member is assigned only when DrawPaid returns, so
  // during the result signal it still holds the previous press, and listeners must use the vector
  // they are handed.
  _dummy = DrawPaid(PaidDrawOrder<SkillData>{
      .currency = CurrencyKindDouble::Potion,
      .price = price,
      .draw = [count] { return DrawTimes(count); },
      .save = SaveDraw,
      .resultKey = PopUpKey::GACHA_RESULT_SKILL,
      .isFirst = mayBeFirst && Skills().Data.Owneds.empty(),
      .firstDrawEvent = "DrawFirstSkillGacha",
      .firstCloseEvent = "EndFirstSkillGacha",
      .onDrawn = &onDone,
  });
  if (!_dummy.empty()) _gemCount->SetText(ToText(Potions()));
}

void SkillGachaManager::Gacha500() {
  // Goes round DrawPaid, so no price check comes before the draw and no first-draw event follows
  // it.
  _dummy = DrawTimes(kTestDraws);
  if (_dummy.empty()) return;
  // Spent before ShowDraw, whose commit then saves the wallet together with the skills.
  Wallet().TryUse(CurrencyKindDouble::Potion, GameConstant::Get().NeedPotionToBuySkill10);
  ShowDraw(_dummy, SaveDraw, PopUpKey::GACHA_RESULT_SKILL);
  _gemCount->SetText(ToText(Potions()));
  OnGacha10().Raise();
}

}  // namespace vesk
