/// Starts a tutorial sequence when the bus raises its key, while the remote configuration switches the tutorial on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/Architecture/SingletonBehaviour.h"
#include "framework/Util/ResourceKeyValue.h"

namespace vesk {

class TutorialSequence;

class TutorialManager : public SingletonBehaviour<TutorialManager> {
 public:
  struct TutorialKeyValue : ResourceKeyValue<Ref<TutorialSequence>> {};

  void Describe(Fields& f) override;

  /// Listens for every key once the tutorial is switched on; until then a later call may still do so.
  void Init();

  /// Whether a sequence runs; false where there is no manager.
  static bool IsRunning();
  /// Adds a hook for the end of the running sequence, or of the next one; it is called once.
  static void AddEndHook(std::function<void()> hook);

  /// The controls that the running step lifts above the lock, for whoever follows the finger.
  std::vector<Ref<Node>> CurrentTargets() const;

  std::vector<TutorialKeyValue> Tutorials;
  /// Raised once when a running sequence ends, and then cleared.
  Signal<> OnEnd;
  bool IsTutorialRunning = false;
  bool IsInited = false;

 private:
  void Woke() override;
  void OnKey(std::size_t index);
  void Start(TutorialSequence& sequence);
  void OnSequenceEnd();

  Ref<TutorialSequence> _running;
  /// Keys raised while another sequence ran, in the order raised: two lessons never share the screen.
  std::vector<Ref<TutorialSequence>> _waiting;
};

}  // namespace vesk
