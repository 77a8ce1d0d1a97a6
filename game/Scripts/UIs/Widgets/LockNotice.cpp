/*
 * Answers a locked tap with a shake, a sound and a line of text. `Answer` is static and needs no
 * notice in the scene: without one, the shake and the sound still come. The panel is put away by
 * the next press or by a move to another screen.
 */
#include "game/Scripts/UIs/Widgets/LockNotice.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "framework/Effects/ShakeObject.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Localize/Localizer.h"
#include "framework/Sound/SoundManager.h"

namespace vesk {
namespace {

constexpr float kShakePower = 14;
constexpr float kShakeSeconds = 0.3F;

void ShakeHead(Node& node) {
  ShakeObject* shaker = node.Find<ShakeObject>();
  // Reuses the node's shaker, so repeated taps do not pile up components.
  if (!shaker) shaker = &node.Add<ShakeObject>();
  shaker->SetShakePower(kShakePower);
  shaker->LockShakePowerY();
  shaker->ShakeTime = kShakeSeconds;
  shaker->Shake();
}

Vec2 CentreOf(const Node& node) { return node.WorldTransform().Apply(node.LocalRect().Centre()); }

}  // namespace

void LockNotice::Describe(Fields& f) {
  f("panel", _panel);
  f("line", _line);
  f("offset", _offset);
}

void LockNotice::Woke() {
  // An object that fails the singleton check neither hides its panel nor listens.
  if (!CheckInstance()) return;
  Hide();
  Ev::EventManager::StartListening("MOVE_SCREEN", this, &LockNotice::Hide);
}

void LockNotice::Step() {
  // The frame test keeps the press that brought the line from hiding it at once.
  if (_panel->IsActive() && Input::PointerWentDown() && Time::Frame() != _shownInFrame) Hide();
}

void LockNotice::Answer(Node& tapped, const std::string& line) {
  ShakeHead(tapped);
  if (SoundManager::Instance()) SoundManager::Instance()->Play("denied");
  if (const Ref<LockNotice> notice = Instance()) notice->Show(tapped, line);
}

void LockNotice::Show(const Node& tapped, const std::string& line) {
  const bool isHigh = CentreOf(tapped).y > CentreOf(GetNode()).y;
  // With an offset of 330, the panel goes to 330 for a thing above the notice's centre, and to
  // -330 for one level with it or below.
  _panel->SetAnchoredPosition({0, isHigh ? _offset : -_offset});
  _line->SetText(line);
  Localizer::Localize(*_line);
  // Showing it afresh plays its animation from the start, which hides it again at the end.
  _panel->SetActive(false);
  _panel->SetActive(true);
  _shownInFrame = Time::Frame();
}

}  // namespace vesk
