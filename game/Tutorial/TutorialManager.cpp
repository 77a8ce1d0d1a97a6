/*
 * Ties keys to sequences and lets one sequence run at a time. Woke hooks the end of the sequences
 * and calls Init, which listens for the keys; a raised key goes through OnKey either to Start or
 * into the queue. OnSequenceEnd takes the next one from that queue, and the end hooks run once it
 * is used up.
 */
#include "game/Tutorial/TutorialManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Tutorial/TutorialActionBase.h"
#include "game/Tutorial/TutorialSequence.h"

namespace vesk {

void TutorialManager::Describe(Fields& f) { f("Tutorials", Tutorials); }

void TutorialManager::Woke() {
  if (!CheckInstance()) return;
  GetNode().KeepAcrossScenes();
  for (const TutorialKeyValue& entry : Tutorials) {
    entry.Resource->OnEnd.Add(this, &TutorialManager::OnSequenceEnd);
  }
  Init();
}

void TutorialManager::Init() {
  if (!GameConstant::Get().EnableTutorialSpeech || IsInited) return;
  for (std::size_t i = 0; i < Tutorials.size(); ++i) {
    // The entry is looked up when the key is raised, so Tutorials must keep its order and length
    // from here on.
    Ev::EventManager::StartListening(Tutorials[i].Key, this, [this, i] { OnKey(i); });
  }
  IsInited = true;
}

bool TutorialManager::IsRunning() {
  const Ref<TutorialManager> manager = Instance();
  return manager && manager->IsTutorialRunning;
}

void TutorialManager::AddEndHook(std::function<void()> hook) {
  if (const Ref<TutorialManager> manager = Instance()) manager->OnEnd.Add(manager.Get(), std::move(hook));
}

std::vector<Ref<Node>> TutorialManager::CurrentTargets() const {
  // Between two steps no action runs, and the list is empty.
  const TutorialActionBase* action = _running ? _running->CurrentAction() : nullptr;
  return action ? action->LiftedTargets() : std::vector<Ref<Node>>{};
}

void TutorialManager::OnKey(std::size_t index) {
  const Ref<TutorialSequence>& sequence = Tutorials[index].Resource;
  // A key raised again while its lesson is on, or waits, changes nothing.
  if (sequence == _running || std::ranges::count(_waiting, sequence) > 0) return;
  if (IsTutorialRunning) return _waiting.push_back(sequence);
  Start(*sequence);
}

void TutorialManager::Start(TutorialSequence& sequence) {
  sequence.Run();
  // A sequence without steps never runs, and so never ends.
  if (!sequence.IsRunning()) return;
  _running = &sequence;
  IsTutorialRunning = true;
}

void TutorialManager::OnSequenceEnd() {
  _running = nullptr;
  while (!_waiting.empty()) {
    // A copy, since the erase destroys the front element.
    const Ref<TutorialSequence> next = _waiting.front();
    _waiting.erase(_waiting.begin());
    if (!next) continue;
    next->Run();
    if (!next->IsRunning()) continue;
    _running = next;
    return;
  }
  // Lowered before the hooks run, so that one asking IsRunning hears false. With A running and B
  // waiting, A's end starts B and returns above; the hooks wait for B's end.
  IsTutorialRunning = false;
  OnEnd.Raise();
  OnEnd.Clear();
}

}  // namespace vesk
