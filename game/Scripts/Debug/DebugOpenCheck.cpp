/*
 * Measures how long a button was held and matches releases, one by one, against the sequence from
 * the settings. A small relay on each button reports presses and releases, and a release restarts
 * a pause timer that LateStep runs down to forget a half-finished sequence. A right code is saved
 * as a marker, which Started reads back, so later runs begin unlocked.
 */
#include "game/Scripts/Debug/DebugOpenCheck.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/CloudSave/CloudData.h"
#include "platform/Device.h"

namespace vesk {
namespace {

constexpr char kUnlockedMarker[] = "unlocked";
constexpr int kReopenButton = 2;

// In seconds of game time.
constexpr float kLongestPause = 5;
constexpr double kHoldToShowField = 3;
constexpr double kHoldToReopen = 2;

/// Tells of the presses and releases on a button, which itself reports only clicks.
class PressRelay : public Component, public PointerHandler {
 public:
  Signal<> OnDown;
  Signal<> OnUp;

 private:
  void OnPointerDown(PointerEvent&) override { OnDown.Raise(); }
  void OnPointerUp(PointerEvent&) override { OnUp.Raise(); }
};

void OpenMenu() { PopUpManager::Instance()->Open(PopUpKey::DEBUG); }

}  // namespace

void DebugOpenCheck::Describe(Fields& f) {
  f("buttons", _buttons);
  f("inputField", _inputField);
}

void DebugOpenCheck::Woke() {
  const platform::AppInfo& app = Platform().device->App();
  const auto isButton = [this](int index) { return index >= 0 && index < std::ssize(_buttons); };
  // With no code the key stays empty, and the checks for that in the other methods keep the menu
  // shut.
  if (app.debugCode.empty()) return;
  if (app.debugSequence.empty() || !std::ranges::all_of(app.debugSequence, isButton)) {
    throw std::invalid_argument("the debug menu's sequence must be made of its lock's keys");
  }
  _checks = app.debugSequence;
  _key = app.debugCode;
}

void DebugOpenCheck::Started() {
  _isEnableDebug = IsUnlockSaved();
  if (_isEnableDebug) LogInfo("-----Enable Debug-----");

  for (int i = 0; i < std::ssize(_buttons); ++i) {
    PressRelay& relay = _buttons[i]->GetNode().Add<PressRelay>();
    relay.OnDown.Add(this, [this, i] { OnPointerDownButton(i); });
    relay.OnUp.Add(this, [this, i] { OnPointerUpButton(i); });
  }
  _inputField->GetNode().SetActive(false);
  _inputField->OnValueChanged.Add(this, &DebugOpenCheck::OnCodeTyped);
}

void DebugOpenCheck::LateStep() {
  if (_resetTimer <= 0) return;
  _resetTimer -= Time::Delta();
  if (_resetTimer <= 0) _currentCheckIndex = 0;
}

bool DebugOpenCheck::IsUnlockSaved() const {
  if (_key.empty()) return false;
  const std::string saved = CloudData::Instance().Load(kSaveKey, std::string());
  // The code itself is taken as well as the marker.
  return saved == kUnlockedMarker || saved == _key;
}

// One time serves all buttons, so a hold counts from the latest press on any of them.
void DebugOpenCheck::OnPointerDownButton(int /*index*/) { _buttonDownTime = Time::Now(); }

void DebugOpenCheck::OnPointerUpButton(int index) {
  if (_key.empty()) return;
  _resetTimer = kLongestPause;
  const double held = Time::Now() - _buttonDownTime;
  if (_isEnableDebug) {
    if (index == kReopenButton && held >= kHoldToReopen) OpenMenu();
    return;
  }

  // The key is only set along with a sequence that is not empty, so size() - 1 cannot wrap round.
  // A last press that is too short goes on to ButtonClicked and completes the sequence without
  // showing the field.
  const bool endsSequence = _currentCheckIndex == _checks.size() - 1 && index == _checks.back();
  if (endsSequence && held >= kHoldToShowField) {
    _inputField->GetNode().SetActive(true);
  } else {
    ButtonClicked(index);
  }
}

void DebugOpenCheck::ButtonClicked(int index) {
  if (_checks.empty()) return;
  // Reached after a last press that was too short: the sequence begins again.
  if (_currentCheckIndex >= _checks.size()) _currentCheckIndex = 0;
  if (index == _checks[_currentCheckIndex]) {
    ++_currentCheckIndex;
  } else {
    // A wrong key may itself be a new start: for 0, 1, 2, the presses 0, 0, 1, 2 still match, as
    // the second 0 leaves the index at 1.
    _currentCheckIndex = index == _checks.front() ? 1 : 0;
  }
}

void DebugOpenCheck::OnCodeTyped(const std::string& text) {
  // Runs on a change of the text, so the field needs no confirming.
  if (_key.empty() || text != _key) return;
  // The unlock is this device's alone, so the cloud gets no copy.
  CloudData::Instance().SaveLocal(kSaveKey, std::string(kUnlockedMarker));
  _isEnableDebug = true;
  _inputField->GetNode().SetActive(false);
  OpenMenu();
}

}  // namespace vesk
