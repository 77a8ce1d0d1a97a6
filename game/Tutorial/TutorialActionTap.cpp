/*
 * Raises the step's targets by giving them overriding canvas orders, and puts a marker on one of
 * them or on a set place. Targets come from the fixed list and from AddTarget, which has to be
 * called before _Execute reads them. Each change is recorded in _targetGraphics, and _End works
 * back from those records, then forgets the added targets so that the next run starts from the
 * fixed list.
 */
#include "game/Tutorial/TutorialActionTap.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Tutorial/TutorialFingerAndText.h"

namespace vesk {
void TutorialActionTap::Describe(Fields& f) {
  TutorialActionBase::Describe(f);
  f("Targets", Targets);
  f.Optional("FingerTargetPos", FingerTargetPos);
  f.Optional("FingerAndTextTemplate", FingerAndTextTemplate);
  f("FingerRotateZ", FingerRotateZ);
  f("FingerText", FingerText);
  f("LiftedOrder", LiftedOrder);
}

void TutorialActionTap::AddTarget(const Ref<Node>& target) {
  const std::vector<Ref<Node>> lifted = LiftedTargets();
  // An empty reference or a target already in either list is ignored, so AddTarget never makes a
  // node be lifted twice.
  if (target && std::ranges::find(lifted, target) == lifted.end()) _addedTargets.push_back(target);
}

std::vector<Ref<Node>> TutorialActionTap::LiftedTargets() const {
  std::vector<Ref<Node>> all = Targets;
  all.insert(all.end(), _addedTargets.begin(), _addedTargets.end());
  return all;
}

void TutorialActionTap::_Execute() {
  const std::vector<Ref<Node>> targets = LiftedTargets();
  if (targets.empty()) return;
  // A control that is drawn above the lock already, as in a pop-up, is lifted over its own sheet, never lowered.
  int order = LiftedOrder;
  // One base is found for the whole group, which keeps the targets in list order. With LiftedOrder
  // 999 and a target on a sheet at 1200, the base is 1201, and three targets get 1201, 1202 and
  // 1203.
  for (const Ref<Node>& target : targets) order = std::max(order, SheetOrderOf(*target) + 1);
  for (int i = 0; i < std::ssize(targets); ++i) {
    Node& target = *targets[i];
    TargetGraphic graphic;
    Canvas* canvas = target.Find<Canvas>();
    graphic._hasCanvas = canvas != nullptr;
    if (!canvas) canvas = &target.Add<Canvas>();
    graphic._target = canvas;
    // Both values are read before the setters below; read later, they would make _End restore the
    // lifted state.
    graphic._defaultCanvasOrder = canvas->SortingOrder();
    graphic._isOverridingSortingOrder = canvas->OverrideSorting();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order + i);
    _targetGraphics.push_back(graphic);
  }

  if (!FingerAndTextTemplate) return;
  Node& anchor = FingerTargetPos ? *FingerTargetPos : *targets.front();
  TutorialFingerAndText& marker = FingerAndTextTemplate.Instantiate(&anchor);
  if (marker.Text) Localizer::Localize(*marker.Text, FingerText);
  // Turned while still hidden, so the marker first appears at its final angle.
  marker.SetRotate(FingerRotateZ);
  fingerAndText = &marker.GetNode();
  fingerAndText->SetActive(true);
}

void TutorialActionTap::_End() {
  for (const TargetGraphic& graphic : _targetGraphics) {
    if (!graphic._target) continue;
    if (graphic._hasCanvas) {
      graphic._target->SetOverrideSorting(graphic._isOverridingSortingOrder);
      graphic._target->SetSortingOrder(graphic._defaultCanvasOrder);
    } else {
      // This canvas was added by _Execute, so it is removed rather than restored.
      graphic._target->Destroy();
    }
  }
  _targetGraphics.clear();
  _addedTargets.clear();
  if (fingerAndText) fingerAndText->Destroy();
  fingerAndText = nullptr;
}

}  // namespace vesk
