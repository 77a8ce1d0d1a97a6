/// The skills that the player owns, newest draws first, and the three slots of those taken into battle. It follows
/// every draw, and levels, equips and unequips a skill from its profile.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "game/Scripts/Battle/Skills/SkillData.h"
#include "game/Scripts/Progression/Skills/SkillTileList.h"

namespace vesk {

class EquippedIconView;
class SkillProfile;
class SkillTileView;

class OwnedSkillListManager : public SkillTileList {
 public:
  void Describe(Fields& f) override;

  /// How many slots the classic story has opened.
  static int SlotCount();

  void UpdateEquippedGroupView();
  void OnClickEquipped(int index);
  /// Puts `skillData` in the place of the listed skill with its id, if there is one.
  void UpdateTile(const SkillData& skillData);

  const std::vector<Ref<SkillTileView>>& SkillTileViews() const { return _skillTileViews; }
  Node* FirstTile() const override;
  /// In the order shown.
  const std::vector<SkillData>& Records() const { return _skillDatas; }

 private:
  void Woke() override;
  void Enabled() override;

  void OnDrawSkill(const SkillData& drawn);
  void OnUpgrade(const SkillData& record);
  void OnEquip(const SkillData& record);
  void OnUnequip(const SkillData& record);

  void MakeTile(std::size_t index);
  void SetUpTile(std::size_t index);
  void OnTileClick(int id);
  std::ptrdiff_t IndexOf(int id) const;
  void RefreshHint();
  SkillProfile& Profile() const;

  Ref<EquippedIconView> _equippedIconView0;
  Ref<EquippedIconView> _equippedIconView1;
  Ref<EquippedIconView> _equippedIconView2;
  Template<SkillTileView> _tileTemplate;
  Ref<Node> _skillTileViewParent;
  /// Shown while the player has no skill, so that the list is never an empty box.
  Ref<Node> _emptyHint;
  std::vector<SkillData> _skillDatas;
  std::vector<Ref<SkillTileView>> _skillTileViews;
};

}  // namespace vesk
