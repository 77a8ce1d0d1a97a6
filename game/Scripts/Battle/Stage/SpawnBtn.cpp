/*
 * Shows a soldier's cost and picture and passes clicks on to the action that `SetUP` stored.
 * Usable state, lock and pointer are set separately, and none of them changes the others.
 */
#include "game/Scripts/Battle/Stage/SpawnBtn.h"

#include "engine/assets/Fields.h"
#include "engine/motion/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace vesk {
namespace {

constexpr float kUnusableAlpha = 0.5F;

}  // namespace

void SpawnBtn::Describe(Fields& f) {
  f("btn", _btn);
  f("icon", _icon);
  f("text", _text);
  f("lockImage", _lockImage);
  f("animation", _animation);
  f("cursor", _cursor);
}

void SpawnBtn::Enabled() { _btn->GetNode().SetScale({1, 1}); }

// Subscribed once here, while `SetUP` only swaps `_onClick`, so repeated set-ups do not pile up
// actions.
void SpawnBtn::Started() { _btn->OnClick.Add(this, &SpawnBtn::OnClick); }

void SpawnBtn::OnClick() {
  if (_onClick) _onClick();
}

void SpawnBtn::SetUP(int count, const Sprite& icon, std::function<void()> onClick) {
  SetCount(count);
  SetIcon(icon);
  _onClick = std::move(onClick);
}

void SpawnBtn::SetCount(int count) { _text->SetText(std::to_string(count)); }

void SpawnBtn::SetIcon(const Sprite& icon) { _icon->SetSprite(icon); }

bool SpawnBtn::IsActiveCursor() const { return _cursor->IsActive(); }

void SpawnBtn::SetActiveCursor(bool isActive) { _cursor->SetActive(isActive); }

void SpawnBtn::SetBtnActive(bool active) {
  // Must run before `SetInteractable`, since it compares with the old state: only a change from
  // unusable to usable plays "Ready", not a repeated call with true.
  if (active && !_btn->Interactable()) _animation->Restart("Ready");
  _btn->SetInteractable(active);
  _icon->SetAlpha(active ? 1 : kUnusableAlpha);
}

void SpawnBtn::SetLock(bool isLocked) { _lockImage->GetNode().SetActive(isLocked); }

}  // namespace vesk
