/// One rune up close: what it gives now and at its next level, and the button that buys that level for a rune
/// potion. It only shows the rune; the board does the level-up.
#pragma once

#include <functional>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Progression/Runes/RuneData.h"

namespace vesk {

class Label;
class ParticleSystem;
class RuneView;

class PopUpRuneProfile : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::RUNE_PROFILE; }

  void SetProfile(const RuneData& data, bool hasEnaughCash);
  void PlayParticle();

  const RuneData& Shown() const { return _runeData; }

  /// Set by whoever opens the profile; the next opening replaces it.
  std::function<void(const RuneData&)> OnUpgrade;

 private:
  void Started() override;
  void Upgrade();

  Ref<RuneView> _runeView;
  Ref<Label> _name;
  Ref<Label> _effect;
  /// What the next level would give, for a rune that has one.
  Ref<Label> _nextEffect;
  Ref<Button> _upgradeBtn;
  Ref<Label> _cashText;
  Ref<Node> _completeObj;
  Ref<Node> _incompleteObj;
  /// Says how a locked rune is opened.
  Ref<Node> _lockedObj;
  Ref<ParticleSystem> _buttonParticle;
  RuneData _runeData;
};

}  // namespace vesk
