/// Shows the hero that a draw brought, who has already joined when it opens. Its close buttons wait for the reveal.
#pragma once

#include <vector>

#include "engine/audio/SoundName.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class HeroInfo;
class HeroView;
class Label;

struct HeroGachaResult {
  Ref<const vesk::HeroInfo> HeroInfo;
};

class PopUpHeroGachaResult : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::HERO_GACHA_RESULT; }
  /// Hides every close button until `ShowResult` has shown the heroes.
  void Open(Callback onClose = {}, Callback onApply = {}) override;

  void ShowResult(std::vector<HeroGachaResult> results);

 private:
  void Woke() override;
  Routine Reveal(std::vector<HeroGachaResult> results);
  void SetCloseButtons(bool isShown);

  std::vector<Ref<HeroView>> _tileViews;
  /// Beside each view, the hero's name.
  std::vector<Ref<Label>> _names;
  SoundName _revealSound;
};

}  // namespace vesk
