/*
 * Keeps the list of owned skills, its tiles and the equipped slots in step with the saved skills.
 * `_skillDatas` and `_skillTileViews` run side by side, so an index means the same skill in both,
 * and an insertion must be made in both. `Woke` fills them from the tables and the save. After
 * that, the profile's requests to upgrade, equip or unequip change the save, the records and the
 * views, while a draw touches only the list.
 */
#include "game/Scripts/Views/Skills/OwnedSkillListManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Progression/Skills/SkillGachaManager.h"
#include "game/Scripts/Progression/Skills/SkillProfile.h"
#include "game/Scripts/Views/Skills/EquippedIconView.h"
#include "game/Scripts/Views/Skills/SkillTileView.h"

namespace vesk {
namespace {

ModelOwnedSkills& Skills() { return GetModel<ModelOwnedSkills>(); }
OwnedSkillListData& Owned() { return Skills().Data; }
/// The classic story, from 0, whatever mode is being played.
int Timeline() { return GetModel<ModelLevelOfStage>().Data.Timeline; }

bool IsEquipped(int id) { return std::ranges::count(Owned().Equipped, id) > 0; }

/// Null where the scene has no skill profile.
SkillProfile* FindProfile() {
  // Null too if there is no pop-up manager, or if what is found under the key is another type of
  // pop-up.
  const auto popUps = PopUpManager::Instance();
  return popUps ? dynamic_cast<SkillProfile*>(popUps->Get<PopUpBase>(PopUpKey::SKILL_PROFILE).Get()) : nullptr;
}

/// The profile's record of a skill that was new when it opened still says so; the list has seen it by then.
SkillData Seen(SkillData record) {
  record.Check();
  return record;
}

// A level is paid for with copies, and a slot is chosen by a tap: neither waits for the next save.
void SaveSkills() {
  Skills().Save();
  Models::Instance()->Save();
}

}  // namespace

void OwnedSkillListManager::Describe(Fields& f) {
  f("equippedIconView0", _equippedIconView0);
  f("equippedIconView1", _equippedIconView1);
  f("equippedIconView2", _equippedIconView2);
  f("tileTemplate", _tileTemplate);
  f("skillTileViewParent", _skillTileViewParent);
  f.Optional("emptyHint", _emptyHint);
}

// The first slot is open from the start. With needs of 3 and 5, `Timeline` 3 is story 4, which
// gives two slots.
int OwnedSkillListManager::SlotCount() {
  const GameConstant& tuning = GameConstant::Get();
  const int story = Timeline() + 1;
  return 1 + (story >= tuning.NeedStoryToUnlockSkill2 ? 1 : 0) + (story >= tuning.NeedStoryToUnlockSkill3 ? 1 : 0);
}

// Saved skills that the tables lack are not shown: the walk goes by the tables.
void OwnedSkillListManager::Woke() {
  for (const Ref<SkillInfo>& skill : GetData<SkillListInfo>().SkillInfos) {
    const OwnedSkillData* owned = Owned().Owneds.Find(skill->ID);
    if (!owned) continue;
    // A skill read from the save counts as seen, so a mark does not outlast the scene.
    _skillDatas.emplace_back(*skill, *owned, IsEquipped(skill->ID), /*isNew=*/false);
    MakeTile(_skillDatas.size() - 1);
  }
  RefreshHint();
  SkillGachaManager::OnDrawSkill().Add(this, &OwnedSkillListManager::OnDrawSkill);
  // A scene without the skill pop-ups still lists the skills.
  if (SkillProfile* profile = FindProfile()) {
    profile->OnUpgrade.Add(this, &OwnedSkillListManager::OnUpgrade);
    profile->OnEquip.Add(this, &OwnedSkillListManager::OnEquip);
    profile->OnUnequip.Add(this, &OwnedSkillListManager::OnUnequip);
  }
}

// Done at each showing, because the story may have moved on and opened a slot since the last.
void OwnedSkillListManager::Enabled() { UpdateEquippedGroupView(); }

Node* OwnedSkillListManager::FirstTile() const {
  if (_skillTileViews.empty() || !_skillTileViews.front()) return nullptr;
  return &_skillTileViews.front()->GetNode();
}

void OwnedSkillListManager::UpdateEquippedGroupView() {
  const GameConstant& tuning = GameConstant::Get();
  const std::vector<int>& equipped = Owned().Equipped;
  const struct {
    EquippedIconView& view;
    int needStory;
  } slots[] = {{*_equippedIconView0, 0},
               {*_equippedIconView1, tuning.NeedStoryToUnlockSkill2},
               {*_equippedIconView2, tuning.NeedStoryToUnlockSkill3}};
  for (int index = 0; index < std::ssize(slots); ++index) {
    const auto& [view, needStory] = slots[index];
    // A slot past the end of the equipped list is empty, and so is one whose skill the tables do
    // not hold.
    const SkillInfo* skill = index < std::ssize(equipped)
                                 ? GetData<SkillListInfo>().GetSkillInfo(equipped[static_cast<std::size_t>(index)])
                                 : nullptr;
    // The same test as in `SlotCount`, turned round for a `Timeline` that counts from 0: a need of
    // 3 is met at 2. The first slot's need of 0 is met from the first story on.
    const bool isUnlock = Timeline() >= needStory - 1;
    view.SetUP(skill ? &skill->Icon : nullptr, isUnlock, isUnlock ? "" : Localizer::Localize("story_num", needStory),
               [this, index] { OnClickEquipped(index); });
  }
}

void OwnedSkillListManager::OnClickEquipped(int index) {
  const std::vector<int>& equipped = Owned().Equipped;
  if (index < 0 || index >= std::ssize(equipped)) return;
  const int id = equipped[static_cast<std::size_t>(index)];
  const SkillInfo* skill = GetData<SkillListInfo>().GetSkillInfo(id);
  const OwnedSkillData* owned = Owned().Owneds.Find(id);
  if (!skill || !owned) return;
  Profile().SetProfile(SkillData(*skill, *owned, /*isEquipped=*/true, /*isNew=*/false));
  PopUpManager::Instance()->Open(PopUpKey::SKILL_PROFILE);
}

void OwnedSkillListManager::UpdateTile(const SkillData& skillData) {
  const std::ptrdiff_t index = IndexOf(skillData.ID);
  if (index < 0) return;
  _skillDatas[static_cast<std::size_t>(index)] = skillData;
  SetUpTile(static_cast<std::size_t>(index));
}

void OwnedSkillListManager::OnUpgrade(const SkillData& record) {
  OwnedSkillData* owned = Owned().Owneds.Find(record.ID);
  // Checked against the save, not the record, which may be older than the last upgrade.
  if (!owned || !owned->CanLvUp() || owned->Lv >= SkillInfo::MaxLevel) return;
  owned->LvUp();
  SaveSkills();
  Profile().PlayParticle();

  const std::ptrdiff_t index = IndexOf(record.ID);
  const SkillInfo* skill = GetData<SkillListInfo>().GetSkillInfo(record.ID);
  // The level is already paid for and saved here; only the refresh of the views is left out.
  if (index < 0 || !skill) return;
  SkillData& listed = _skillDatas[static_cast<std::size_t>(index)];
  listed.SetData(*skill, *owned, listed.IsEquipped, /*isNew=*/false);
  Profile().SetProfile(listed);
  SetUpTile(static_cast<std::size_t>(index));
}

void OwnedSkillListManager::OnEquip(const SkillData& record) {
  std::vector<int>& equipped = Owned().Equipped;
  // The skill in the last slot makes way. A save with more skills than open slots gives up all those beyond them.
  while (!IsEquipped(record.ID) && !equipped.empty() && std::ssize(equipped) >= SlotCount()) {
    // With two slots open and 5, 8 and 4 equipped, equipping 9 drops 4 and then 8, which leaves
    // room for one. An id that is already equipped drops nothing.
    const int last = equipped.back();
    Owned().Unequip(last);
    if (const std::ptrdiff_t index = IndexOf(last); index >= 0) {
      _skillDatas[static_cast<std::size_t>(index)].IsEquipped = false;
      SetUpTile(static_cast<std::size_t>(index));
    }
  }
  Owned().Equip(record.ID);
  SaveSkills();
  SkillData equippedRecord = Seen(record);
  // Set by hand, since the record was made before the skill took its slot.
  equippedRecord.IsEquipped = true;
  // The open profile, the slots and the tile each show what is equipped, so all three have to be
  // told.
  Profile().SetEquipped(true);
  UpdateEquippedGroupView();
  UpdateTile(equippedRecord);
  Ev::EventManager::TriggerEvent("SkillEquip");
}

void OwnedSkillListManager::OnUnequip(const SkillData& record) {
  Owned().Unequip(record.ID);
  SaveSkills();
  SkillData unequipped = Seen(record);
  unequipped.IsEquipped = false;
  Profile().SetEquipped(false);
  UpdateEquippedGroupView();
  UpdateTile(unequipped);
}

void OwnedSkillListManager::OnDrawSkill(const SkillData& drawn) {
  if (const std::ptrdiff_t same = IndexOf(drawn.ID); same >= 0) {
    SkillData& listed = _skillDatas[static_cast<std::size_t>(same)];
    // A copy keeps the slot, and does not take away a mark that the player has not seen yet.
    const bool isEquipped = listed.IsEquipped;
    const bool isStillNew = listed.IsNew;
    listed = drawn;
    listed.IsEquipped = isEquipped;
    listed.IsNew = isStillNew || drawn.IsNew;
    SetUpTile(static_cast<std::size_t>(same));
    return;
  }
  // A new skill goes to the front until the scene is built again, when `Woke` lists it in table
  // order.
  _skillDatas.insert(_skillDatas.begin(), drawn);
  MakeTile(0);
  RefreshHint();
}

// Needs `_skillDatas[index]` to be filled already. The tile gets the same index among its siblings
// as in the vector, so the screen follows the order of the records.
void OwnedSkillListManager::MakeTile(std::size_t index) {
  SkillTileView& tile = _tileTemplate.Instantiate(_skillTileViewParent.Get());
  tile.GetNode().SetName(Format("skill-{0}", _skillDatas[index].ID));
  tile.GetNode().SetSiblingIndex(index);
  _skillTileViews.insert(_skillTileViews.begin() + static_cast<std::ptrdiff_t>(index), Ref<SkillTileView>(&tile));
  SetUpTile(index);
}

void OwnedSkillListManager::SetUpTile(std::size_t index) {
  const int id = _skillDatas[index].ID;
  // Captures the id, not the index: a new skill put in at 0 moves the tile at 0 to 1, and an index
  // held by the callback would then open the wrong skill.
  _skillTileViews[index]->SetUP(_skillDatas[index], true, [this, id] { OnTileClick(id); });
}

void OwnedSkillListManager::OnTileClick(int id) {
  const std::ptrdiff_t index = IndexOf(id);
  if (index < 0) return;
  SkillData& record = _skillDatas[static_cast<std::size_t>(index)];
  // The profile shows the skill as it was drawn; the list has it seen from here on.
  Profile().SetProfile(record);
  PopUpManager::Instance()->Open(PopUpKey::SKILL_PROFILE);
  if (record.IsNew) {
    record.Check();
    SetUpTile(static_cast<std::size_t>(index));
  }
}

// Gives -1 for an id that is not listed, which is why the result is signed; callers test it before
// they cast it to an index.
std::ptrdiff_t OwnedSkillListManager::IndexOf(int id) const {
  const auto found = std::ranges::find(_skillDatas, id, &SkillData::ID);
  return found == _skillDatas.end() ? -1 : found - _skillDatas.begin();
}

void OwnedSkillListManager::RefreshHint() {
  if (_emptyHint) _emptyHint->SetActive(_skillDatas.empty());
}

// For code that can't go on without the profile. The handlers for the profile's own events are
// hooked up only if `Woke` found it.
SkillProfile& OwnedSkillListManager::Profile() const {
  SkillProfile* profile = FindProfile();
  if (!profile) throw std::logic_error("The scene has no skill profile");
  return *profile;
}

}  // namespace vesk
