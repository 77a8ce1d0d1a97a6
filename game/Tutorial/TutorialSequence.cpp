/*
 * Plays the steps of a lesson in order while a lock image is shown. Run waits out the first delay;
 * Next executes the current step, whose callback _Next moves the index on and waits again, until
 * Finish hides the lock and raises OnEnd. Meanwhile Step watches the running action and has
 * PassOver end one that goes too long without a usable target.
 */
#include "game/Tutorial/TutorialSequence.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "game/Tutorial/TutorialActionBase.h"

namespace vesk {

void TutorialSequence::Describe(Fields& f) {
  f("Actions", Actions);
  f("LockScreen", LockScreen);
  f("GiveUpSeconds", GiveUpSeconds);
  // At 0 the test in Step would hold at once, even for a step with a usable target.
  f.Check(GiveUpSeconds > 0, "GiveUpSeconds must be above 0");
}

void TutorialSequence::Run() {
  if (Actions.empty()) return;
  LogInfo("The tutorial '" + GetNode().Name() + "' begins");
  _isRunning = true;
  _currentIndex = 0;
  // Read before _Next clears the colour; Finish puts it back, so that a second run reads the same
  // one.
  _defColor = LockScreen->GetColor();
  for (const Ref<TutorialActionBase>& action : Actions) {
    action->SetLock([lock = LockScreen, color = _defColor] {
      if (lock) lock->SetColor(color);
    });
  }
  LockScreen->GetNode().SetActive(true);
  Component::Run(NextAfter(Actions.front()->Delay));
}

TutorialActionBase* TutorialSequence::CurrentAction() const {
  if (!_isRunning || _currentIndex >= std::ssize(Actions)) return nullptr;
  TutorialActionBase* action = Actions[_currentIndex].Get();
  return action->IsRunning() ? action : nullptr;
}

Routine TutorialSequence::NextAfter(float seconds) {
  co_await Seconds{seconds};
  Next();
}

void TutorialSequence::Next() {
  _secondsWithoutTarget = 0;
  Actions[_currentIndex]->Execute([self = Ref(this)] {
    if (self) self->_Next();
  });
}

void TutorialSequence::_Next() {
  ++_currentIndex;
  if (_currentIndex >= std::ssize(Actions)) return Finish();
  // Clear, but still in the way of a stray tap.
  LockScreen->SetColor(Color{0, 0, 0, 0});
  // A Delay of 1 makes 1.5 seconds here.
  Component::Run(NextAfter(Actions[_currentIndex]->Delay + kPauseBetweenSteps));
}

void TutorialSequence::Step() {
  const TutorialActionBase* action = CurrentAction();
  if (!action) return;
  // Only an unbroken stretch counts: 2 seconds without a target, then one frame with it, and the
  // count is 0 again.
  _secondsWithoutTarget = action->HasUsableTarget() ? 0 : _secondsWithoutTarget + Time::Delta();
  if (_secondsWithoutTarget >= GiveUpSeconds) PassOver();
}

// Its end hooks still run, so that a battle that the step held goes on.
void TutorialSequence::PassOver() {
  LogInfo(fmt::format("Step {} of the tutorial '{}' is passed over", _currentIndex + 1, GetNode().Name()));
  Actions[_currentIndex]->End();
}

void TutorialSequence::Finish() {
  // The state and the lock are put back before OnEnd, as a listener may start another sequence
  // with the same lock.
  _isRunning = false;
  LockScreen->GetNode().SetActive(false);
  LockScreen->SetColor(_defColor);
  OnEnd.Raise();
}

}  // namespace vesk
