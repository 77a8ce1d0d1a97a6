/*
 * Moves a stretch of time to any moment and brings everything it drives along. `Advance` and
 * `Complete` both end in `Seek`, which takes off the delay, finds the pass and hands its progress
 * to `SeekInPass`; that applies the value and seeks the nested timelines, each by the same route.
 * Callbacks run in the midst of this and may kill or complete the timeline, so `IsRunning` is
 * asked again after each stage.
 */
#include "engine/motion/Timeline.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Numbers.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

/// Sums of frame times miss a round number by a little; a tween should not last a frame longer for that.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Timeline::Timeline(const Object& owner, const Node& node, float seconds, Ease ease, std::function<void(float)> apply)
    : _owner(owner.GetLifeline()), _node(node), _pass(std::max(seconds, 0.0F)), _ease(ease), _apply(std::move(apply)) {}

bool Timeline::IsAlive() const {
  return !_killed && _owner.IsAlive() && !_node->IsDestroying() && (!_parent || _parent->IsAlive());
}

void Timeline::Insert(double start, std::shared_ptr<Timeline> timeline) {
  if (timeline->_loops == Tween::kForever) throw std::logic_error("A sequence cannot hold an endless tween");
  // The length is read once, here: a delay or loop count that the inner timeline gets later does
  // not lengthen this pass.
  _pass = std::max(_pass, start + timeline->Length());
  timeline->_parent = this;
  _entries.push_back({start, std::move(timeline)});
}

void Timeline::Advance(float seconds) { Seek(_time + seconds); }

void Timeline::Complete() {
  // Makes the length finite, ending with the current pass: in the third pass two are done, so the
  // loops become 3.
  if (_loops == Tween::kForever) _loops = _passesDone + 1;
  Seek(Length());
}

void Timeline::Seek(double time) {
  _time = time;
  const double played = time - _delay;
  // Once begun, a time before the start is played too. That is how a rewind puts the first value
  // back and clears `_finished`.
  if (played < -kTimeSlack && !_begun) return;
  _begun = true;

  const bool endless = _loops == Tween::kForever;
  const bool atEnd = !endless && time >= Length() - kTimeSlack;
  if (atEnd && _finished) return;
  _finished = false;

  // With passes of 2 seconds and 3 loops, time 4.5 is pass 2 at progress 0.25. At time 6 it stays
  // pass 2, at progress 1, rather than the start of a fourth.
  const int pass = atEnd ? _loops - 1 : (_pass > 0 ? std::max(FloorToInt(played / _pass), 0) : 0);
  const auto directed = [this](int number, double progress) {
    return _loopMode == LoopMode::PingPong && number % 2 == 1 ? 1 - progress : progress;
  };
  // Passes that a long frame skips are each played to their end, so that callbacks in them still
  // run. A restart then seeks the entries to before their start, without which they would stay
  // finished in the next pass.
  while (_passesDone < pass && IsRunning()) {
    SeekInPass(directed(_passesDone++, 1));
    if (_loopMode == LoopMode::Restart && !_entries.empty()) SeekEntries(-1);
  }
  _passesDone = pass;
  if (!IsRunning()) return;

  const double progress = atEnd ? 1 : (_pass > 0 ? played / _pass - pass : 0);
  SeekInPass(directed(pass, progress));

  // A callback on the way may have completed or killed this timeline.
  if (!atEnd || !IsRunning()) return;
  // Set before the callback, so that a call to `Complete` or `Kill` from inside it finds the
  // timeline over and does nothing.
  _finished = true;
  if (_onComplete) _onComplete();
}

void Timeline::SeekInPass(double progress) {
  const float eased = Eased(_ease, static_cast<float>(progress));
  if (_apply) _apply(eased);
  // `Eased` would clamp a negative time to 0. A linear sequence passes it on unclamped, so that a
  // rewind also reaches the entries of nested sequences.
  if (!_entries.empty()) SeekEntries((_ease == Ease::Linear ? progress : eased) * _pass);
}

void Timeline::SeekEntries(double time) {
  // Going back, the earliest entry must have the last word on a value that several of them drive.
  const bool backwards = time < std::exchange(_entriesTime, time);
  for (std::size_t i = 0; i < _entries.size() && IsRunning(); ++i) {
    // A copy, since a callback may append to `_entries` and move them, and the timeline must
    // outlive its own seek.
    const Entry entry = _entries[backwards ? _entries.size() - 1 - i : i];
    Timeline& inner = *entry.timeline;
    if (inner.IsAlive()) {
      inner.Seek(time - entry.start);
    } else if (!inner._finished) {
      _killed = true;
    }
  }
}

}  // namespace vesk
