/// The running state behind a `Tween`: a stretch of time that drives a value, other timelines, or both.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/motion/Tween.h"

namespace vesk {

class Timeline {
 public:
  /// `apply`, which may be empty, is given the eased progress.
  Timeline(const Object& owner, const Node& node, float seconds, Ease ease, std::function<void(float)> apply);

  void Advance(float seconds);
  void Complete();
  bool IsRunning() const { return !_finished && IsAlive(); }
  bool IsNested() const { return _parent != nullptr; }
  const Node* OwnerNode() const { return _node.Get(); }

 private:
  friend class Tween;

  struct Entry {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  bool IsAlive() const;
  double Length() const { return _delay + _pass * _loops; }
  void Insert(double start, std::shared_ptr<Timeline> timeline);

  /// `time` includes the delay.
  void Seek(double time);
  void SeekInPass(double progress);
  void SeekEntries(double time);

  Lifeline _owner;
  Ref<const Node> _node;
  Timeline* _parent = nullptr;

  double _pass;
  double _delay = 0;
  int _loops = 1;
  LoopMode _loopMode = LoopMode::Restart;
  Ease _ease;
  std::function<void(float)> _apply;
  std::function<void()> _onComplete;

  std::vector<Entry> _entries;
  double _lastAppendedAt = 0;

  double _time = 0;
  double _entriesTime = 0;
  int _passesDone = 0;
  bool _begun = false;
  bool _finished = false;
  bool _killed = false;
};

}  // namespace vesk
