/*
 * Runs one tutorial step between Execute and End. Execute listens, locks, runs the ready hooks and
 * then the subclass's _Execute; the event leads to End, which unwinds all this before calling
 * back.
 */
#include "game/Tutorial/TutorialActionBase.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/EventSystem/EventManager.h"
#include "game/Scripts/UIs/Tabs/TabCell.h"
#include "game/Tutorial/TutorialFunctionBase.h"

namespace vesk {
namespace {

/// A locked tab, or the one that is open already, leads nowhere when tapped.
bool IsUsable(const Ref<Node>& target) {
  if (!target || !target->IsActiveInTree()) return false;
  const TabCell* tab = target->Find<TabCell>();
  if (tab && (tab->IsLocked() || tab->IsOn())) return false;
  const Button* button = target->Find<Button>();
  // A target without a Button counts as usable once the checks above have passed.
  return !button || button->Interactable();
}

}  // namespace

void TutorialActionBase::Describe(Fields& f) {
  f("EventKey", EventKey);
  f("ReadyFunction", ReadyFunction);
  f("EndFunction", EndFunction);
  f("Delay", Delay);
  f.Check(Delay >= 0, "Delay must not be below 0");
}

void TutorialActionBase::Execute(std::function<void()> onEnd) {
  _onEnd = std::move(onEnd);
  _isRunning = true;
  if (!EventKey.empty()) _listener = Ev::EventManager::StartListening(EventKey, this, &TutorialActionBase::HandleEvent);
  _Lock();
  // These run before _Execute, so a target that a hook adds to a tap step is there when the step
  // lifts its targets.
  for (const Ref<TutorialFunctionBase>& function : ReadyFunction) function->Ready();
  _Execute();
}

void TutorialActionBase::End() {
  // The bus may raise the key again while the end hooks run.
  if (!_isRunning) return;
  _isRunning = false;
  if (_listener != HandlerId::None)
    Ev::EventManager::StopListening(EventKey, std::exchange(_listener, HandlerId::None));
  for (const Ref<TutorialFunctionBase>& function : EndFunction) function->Ready();
  _End();
  // Taken out of the member before the call, so a callback that executes this same step again can
  // store a new one. It runs last, after _End has put the screen back.
  if (const std::function<void()> onEnd = std::exchange(_onEnd, nullptr)) onEnd();
}

bool TutorialActionBase::HasUsableTarget() const { return std::ranges::any_of(LiftedTargets(), IsUsable); }

void TutorialActionBase::_Lock() {
  if (_lock) _lock();
}

}  // namespace vesk
