/*
 * Creates timelines, hands out weak handles to them, and steps them once a frame. The list in
 * `RunningTweens` is what keeps a timeline alive until it is over or a sequence takes it. The
 * factories differ only in the function that turns progress into a value; the setters all go
 * through `Edit` and return the same handle, so that calls chain. Once a tween has a parent, the
 * frame step passes over it and the parent seeks it instead.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <optional>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/motion/Timeline.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

constexpr Ease kDefaultEase = Ease::OutQuad;

/// Oldest first. One that a sequence has taken over leaves the list at the next step.
struct RunningTweens {
  std::vector<std::shared_ptr<Timeline>> timelines;
};

template <class T>
std::shared_ptr<Timeline> Between(Component& owner, T from, T to, float seconds, std::function<void(T)> apply) {
  return std::make_shared<Timeline>(
      owner, owner.GetNode(), seconds, kDefaultEase,
      [from, to, apply = std::move(apply)](float t) { apply(t == 1 ? to : Lerp(from, to, t)); });
}

}  // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(timeline) {
  PerRun<RunningTweens>().timelines.push_back(std::move(timeline));
}

Tween Tween::Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Tween(Between(owner, from, to, seconds, std::move(apply)));
}

Tween Tween::Value(Component& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply) {
  return Tween(Between(owner, from, to, seconds, std::move(apply)));
}

Tween Tween::Value(Component& owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
  return Tween(Between(owner, from, to, seconds, std::move(apply)));
}

template <class T, class Get, class Set>
Tween Tween::OfNode(Node& node, T to, float seconds, Get get, Set set) {
  // The start is read at the first call, not at creation, so that the second of two moves in a
  // sequence sets out from where the first ended. It is then kept, and later passes begin from the
  // same place. The node can be held by reference because it is also the timeline's owner, whose
  // end stops further calls.
  auto apply = [&node, from = std::optional<T>(), to, get, set](float t) mutable {
    if (!from) from = std::invoke(get, node);
    std::invoke(set, node, t == 1 ? to : Lerp(*from, to, t));
  };
  return Tween(std::make_shared<Timeline>(node, node, seconds, kDefaultEase, std::move(apply)));
}

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
  return OfNode(node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Tween::MoveX(Node& node, float to, float seconds) {
  const auto get = [](Node& moved) { return moved.WorldPosition().x; };
  // The other coordinate is read afresh each time, so that a `MoveY` or other code can drive it
  // meanwhile.
  const auto set = [](Node& moved, float x) { moved.SetWorldPosition({x, moved.WorldPosition().y}); };
  return OfNode(node, to, seconds, get, set);
}

Tween Tween::MoveY(Node& node, float to, float seconds) {
  const auto get = [](Node& moved) { return moved.WorldPosition().y; };
  const auto set = [](Node& moved, float y) { moved.SetWorldPosition({moved.WorldPosition().x, y}); };
  return OfNode(node, to, seconds, get, set);
}

Tween Tween::MoveLocal(Node& node, Vec2 to, float seconds) {
  return OfNode(node, to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Tween::MoveLocalX(Node& node, float to, float seconds) {
  const auto get = [](Node& moved) { return moved.AnchoredPosition().x; };
  const auto set = [](Node& moved, float x) { moved.SetAnchoredPosition({x, moved.AnchoredPosition().y}); };
  return OfNode(node, to, seconds, get, set);
}

Tween Tween::MoveLocalY(Node& node, float to, float seconds) {
  const auto get = [](Node& moved) { return moved.AnchoredPosition().y; };
  const auto set = [](Node& moved, float y) { moved.SetAnchoredPosition({moved.AnchoredPosition().x, y}); };
  return OfNode(node, to, seconds, get, set);
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
  return OfNode(node, to, seconds, &Node::Scale, &Node::SetScale);
}

// Degrees are interpolated as plain numbers, not by the shorter way round: from 350 to 10 the node
// turns back through 180.
Tween Tween::Rotate(Node& node, float toDegrees, float seconds) {
  return OfNode(node, toDegrees, seconds, &Node::Rotation, &Node::SetRotation);
}

// Starts with no length and grows with what is added. Left empty it ends at the next step, after
// which additions do nothing, so fill it at once. An ease set on it bends the time of everything
// inside.
Tween Tween::Sequence(Component& owner) {
  return Tween(std::make_shared<Timeline>(owner, owner.GetNode(), 0.0F, Ease::Linear, nullptr));
}

// The one gate for changes: an empty handle, or one whose tween has finished or died, is passed
// over silently.
template <class Change>
Tween Tween::Edit(Change change) const {
  if (const auto timeline = _timeline.lock(); timeline && timeline->IsRunning()) change(*timeline);
  return *this;
}

Tween Tween::Append(const Tween& tween) const {
  return Edit([](Timeline& sequence) { sequence._lastAppendedAt = sequence._pass; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
  const auto inner = tween._timeline.lock();
  return inner ? Edit([&inner](Timeline& sequence) { sequence.Insert(sequence._lastAppendedAt, inner); }) : *this;
}

Tween Tween::AppendInterval(float seconds) const {
  return Edit([seconds](Timeline& sequence) {
    // The gap counts as the last thing appended. After 0.6 seconds and an interval of 0.5, a
    // `Join` starts at 0.6 and an `Append` at 1.1.
    sequence._lastAppendedAt = sequence._pass;
    sequence._pass += std::max(seconds, 0.0F);
  });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  return Edit([&callback](Timeline& sequence) {
    const Node& node = *sequence._node;
    // A timeline of no length finishes as soon as the sequence reaches it, and so calls back once
    // in each restarted pass. It is not put in the list of running tweens, since the sequence
    // alone drives it.
    auto moment = std::make_shared<Timeline>(node, node, 0.0F, Ease::Linear, nullptr);
    moment->_onComplete = std::move(callback);
    sequence._lastAppendedAt = sequence._pass;
    sequence.Insert(sequence._pass, std::move(moment));
  });
}

Tween Tween::SetEase(Ease ease) const {
  return Edit([ease](Timeline& timeline) { timeline._ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  // Waited out once, before the first pass, not between loops: a delay of 0.5 with 3 passes of 1
  // second lasts 3.5.
  return Edit([seconds](Timeline& timeline) { timeline._delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  return Edit([count, mode](Timeline& timeline) {
    // No passes at all would make the last pass number -1 in `Seek`, so 0 and negative counts
    // other than `kForever` become 1.
    timeline._loops = count == kForever ? count : std::max(count, 1);
    timeline._loopMode = mode;
  });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  // Replaces an earlier callback. It is called after the last pass, not after each.
  return Edit([&callback](Timeline& timeline) { timeline._onComplete = std::move(callback); });
}

void Tween::Complete() const {
  Edit([](Timeline& timeline) { timeline.Complete(); });
}

void Tween::Kill() const {
  // Only marks it; the list drops it at the end of a step. Killing an unfinished tween inside a
  // sequence ends the sequence too, when that next seeks its entries.
  Edit([](Timeline& timeline) { timeline._killed = true; });
}

bool Tween::IsRunning() const {
  const auto timeline = _timeline.lock();
  return timeline && timeline->IsRunning();
}

void Tween::StepAll() {
  auto& timelines = PerRun<RunningTweens>().timelines;
  // By index, and only those that are there now: a callback may start more.
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
    // Refers to the timeline and not to its place in the list, which moves if a callback starts a
    // tween and the list grows.
    Timeline& timeline = *timelines[i];
    if (timeline.IsNested() || !timeline.IsRunning()) continue;
    // Stays true if `Advance` throws. The timeline is then killed, so that it does not fail again
    // every frame.
    bool failed = true;
    Guard(timeline.OwnerNode(), [&] {
      timeline.Advance(Time::Delta());
      failed = false;
    });
    if (failed) timeline._killed = true;
  }
  // Swept after the loop, so that the indices hold during it. Nested timelines can go because
  // their sequence shares ownership of them.
  std::erase_if(timelines, [](const auto& timeline) { return timeline->IsNested() || !timeline->IsRunning(); });
}

std::vector<const Node*> Tween::Unfinished() {
  std::vector<const Node*> nodes;
  for (const auto& timeline : PerRun<RunningTweens>().timelines) {
    const Node* node = timeline->OwnerNode();
    // A sequence stands for the tweens inside it, and an endless tween would never leave the
    // result.
    if (node && !timeline->IsNested() && timeline->IsRunning() && timeline->_loops != kForever) nodes.push_back(node);
  }
  return nodes;
}

}  // namespace vesk
