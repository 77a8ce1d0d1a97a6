/*
 * Shows a drag by moving a marker along a straight line while the targets are drawn at their own
 * sorting orders. _Execute adds the canvases and the marker, Step moves the marker by a looping
 * clock, and _End removes what _Execute added. The marker reference doubles as the sign that there
 * is something to animate.
 */
#include "game/Tutorial/TutorialActionDrag.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Tutorial/TutorialFingerAndText.h"

namespace vesk {

void TutorialActionDrag::Describe(Fields& f) {
  TutorialActionBase::Describe(f);
  f("TargetList", TargetList);
  f("Order", Order);
  f("FingerAndTextTemplate", FingerAndTextTemplate);
  f("fingerTextStr", fingerTextStr);
  f("lockParent", _lockParent);
  f("DragStartPos", DragStartPos);
  f("DragEndPos", DragEndPos);
  f.Check(Order.size() == TargetList.size(), "Order needs one entry for each target");
}

Vec2 TutorialActionDrag::FingerPositionAt(float time) const {
  const float t = std::min(time / kTravelSeconds, 1.0F);
  // Capping t at 1 makes the rest at the end: from (0, 0) to (4, 2), 0.5 s gives (2, 1), and both
  // 1 s and 1.4 s give (4, 2).
  return DragStartPos + (DragEndPos - DragStartPos) * t;
}

void TutorialActionDrag::_Execute() {
  for (std::size_t i = 0; i < TargetList.size(); ++i) {
    Node& target = *TargetList[i];
    // A target with a canvas of its own keeps its sorting, and its entry in Order goes unused.
    if (target.Find<Canvas>()) continue;
    Canvas& canvas = target.Add<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(Order[i]);
    _addedCanvases.push_back(&canvas);
  }

  TutorialFingerAndText& marker = FingerAndTextTemplate.Instantiate(_lockParent.Get());
  if (marker.Text) Localizer::Localize(*marker.Text, fingerTextStr);
  fingerAndText = &marker.GetNode();
  fingerAndText->SetWorldPosition(DragStartPos);
  fingerAndText->SetActive(true);
  dragTime = 0;
}

void TutorialActionDrag::Step() {
  // Empty before _Execute and after _End, when there is nothing to move.
  if (!fingerAndText) return;
  // Out of the way while the player's own finger is down.
  fingerAndText->SetActive(!Input::IsPointerHeld());
  // The clock runs on while the marker is hidden, so it reappears further along its path.
  dragTime += Time::Delta();
  if (dragTime > kCycleSeconds) dragTime = 0;
  fingerAndText->SetWorldPosition(FingerPositionAt(dragTime));
}

void TutorialActionDrag::_End() {
  for (const Ref<Canvas>& canvas : _addedCanvases) {
    if (canvas) canvas->Destroy();
  }
  _addedCanvases.clear();
  if (fingerAndText) fingerAndText->Destroy();
  fingerAndText = nullptr;
}

}  // namespace vesk
