/// A short scripted lesson over the normal screens: a lock covers the screen and its steps run one after another.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace vesk {

class Image;
class TutorialActionBase;

class TutorialSequence : public Component {
 public:
  /// Every step after the first waits this long beyond its own delay, with the lock clear but still in the way.
  static constexpr float kPauseBetweenSteps = 0.5F;

  void Describe(Fields& f) override;

  /// Does nothing without steps.
  void Run();
  using Component::Run;
  void Next();
  void _Next();

  bool IsRunning() const { return _isRunning; }
  /// The step that is shown now, if any.
  TutorialActionBase* CurrentAction() const;

  std::vector<Ref<TutorialActionBase>> Actions;
  /// Blocks every tap but those on the lifted controls while the sequence runs.
  Ref<Image> LockScreen;
  Signal<> OnEnd;
  /// Seconds of game time that a step may go without anything that can be tapped before it is passed over, as
  /// when its control never appears or is there already: the lock never stays up for good. A step with something to
  /// tap waits for the player however long it takes.
  float GiveUpSeconds = 3;

 private:
  void Step() override;
  Routine NextAfter(float seconds);
  void PassOver();
  void Finish();

  int _currentIndex = 0;
  Color _defColor;
  bool _isRunning = false;
  float _secondsWithoutTarget = 0;
};

}  // namespace vesk
