/*
 * Edits a line of text and shows it through a label, while one slot per run records which field
 * has the keyboard. BeginEdit takes the slot and turns on the window's text input, and DropFocus
 * gives both up. Type and PressKey build a new text and pass it to SetText, the only place where
 * it changes, so the label, the placeholder and OnValueChanged follow each edit.
 */
#include "engine/ui/TextInput.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "platform/Utf8.h"

namespace vesk {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kSecretMark = U'•';

struct Keyboard {
  Ref<TextInput> owner;
};

}  // namespace

TextInput* TextInput::WithFocus() { return PerRun<Keyboard>().owner.Get(); }

void TextInput::Describe(Fields& f) {
  f("label", _label);
  f.Optional("placeholder", _placeholder);
  f.Optional("caret", _caret);
  f("maxLength", _maxLength);
  f("secret", _isSecret);
}

void TextInput::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Show();
  OnValueChanged.Raise(_text);
}

void TextInput::BeginEdit() {
  // The other field must end first: DropFocus works only for the slot's owner, so after the
  // overwrite that field could no longer raise OnEndEdit.
  if (TextInput* other = WithFocus(); other && other != this) other->EndEdit();
  PerRun<Keyboard>().owner = this;
  Platform().window->SetTextInput(true);
}

void TextInput::EndEdit() {
  if (DropFocus()) OnEndEdit.Raise(_text);
}

void TextInput::Type(std::string_view typed) {
  std::u32string characters = platform::DecodeUtf8(_text);
  for (const char32_t character : platform::DecodeUtf8(typed)) {
    // Line feeds, tabs and whatever exceeds the limit are dropped one by one. If nothing is added,
    // SetText sees an equal text and raises nothing.
    if (character >= U' ' && std::ssize(characters) < _maxLength) characters += character;
  }
  SetText(platform::EncodeUtf8(characters));
}

void TextInput::PressKey(platform::Key key) {
  if (key == platform::Key::Enter || key == platform::Key::Escape) {
    EndEdit();
  } else if (key == platform::Key::Backspace && !_text.empty()) {
    std::u32string characters = platform::DecodeUtf8(_text);
    // Takes off a whole code point, since cutting one byte could leave broken UTF-8.
    characters.pop_back();
    SetText(platform::EncodeUtf8(characters));
  }
}

void TextInput::Woke() {
  EnsureTapArea(GetNode());
  _label->SetReadsTags(false);
  Show();
}

void TextInput::LateStep() {
  if (!_caret) return;
  _caret->SetActive(WithFocus() == this && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2);
  if (!_caret->IsActive()) return;
  const Rect text = _label->TextRect();
  _caret->SetWorldPosition(_label->GetNode().WorldTransform().Apply({text.max.x, text.Centre().y}));
}

void TextInput::OnPointerClick(PointerEvent& event) {
  event.Use();
  BeginEdit();
}

// Disabling the field comes here directly, so it releases the keyboard without raising OnEndEdit.
bool TextInput::DropFocus() {
  if (WithFocus() != this) return false;
  PerRun<Keyboard>().owner = nullptr;
  Platform().window->SetTextInput(false);
  return true;
}

void TextInput::Show() {
  const std::u32string marks(platform::DecodeUtf8(_text).size(), kSecretMark);
  _label->SetText(_isSecret ? platform::EncodeUtf8(marks) : _text);
  if (_placeholder) _placeholder->SetActive(_text.empty());
}

}  // namespace vesk
