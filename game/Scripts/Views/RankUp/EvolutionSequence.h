/// The rank ladder: a pop-up that slides on to the rank just reached and reveals it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class Button;
class DeckInfo;
class EvolutionSequencePeriodView;
class Label;

class EvolutionSequence : public Component {
 public:
  void Describe(Fields& f) override;

  /// `story` counts from 1; ranks count from 0.
  void SetUp(const std::vector<Ref<DeckInfo>>& ranks, int story);

  /// Opens the ladder as it stood just before `rank` was reached.
  void ShowPopUp(int rank, std::function<void()> onClose);
  /// Climbs to `rank`, and then offers the way out.
  void PlayAfterShow(int rank);
  void Play(int rank, std::function<void()> onClose = {});

 private:
  /// `place` is a rank, or a point between two.
  void ScrollTo(float place);
  Routine Reveal(int rank);

  std::vector<Ref<EvolutionSequencePeriodView>> _periodViews;
  Ref<Label> _storyTxt;
  /// The strip that holds the ranks side by side.
  Ref<Node> _parent;
  Ref<Button> _continueBtn;
};

}  // namespace vesk
