/*
 * Loads the texts' asset when it is first asked for and keeps it, and on a press of L outside a
 * text field moves the game on to the next language.
 */
#include "framework/Localize/LocalizerData.h"

#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "framework/Localize/LocalizeDataAsset.h"
#include "framework/Localize/Localizer.h"

namespace vesk {
namespace {

/// The L key's cycle stops short of the last two languages.
constexpr int kKindNum = 9;

}  // namespace

LocalizeDataAsset& LocalizerData::Data() {
  if (!_data) _data = LocalizeDataAsset::Load();
  return *_data;
}

void LocalizerData::Woke() {
  if (Record()) LogInfo(Format("LocalizerData Awake LangKind{0}", Localizer::LangKind()));
}

void LocalizerData::Step() {
  if (!Input::KeyWentDown(Key{'l'}) || Input::HasTextFocus()) return;
  // Index 8 goes back to 0. A language beyond the cycle, set elsewhere, comes back into it: 9 goes
  // to 1.
  Localizer::SetLangKind((Localizer::LangKind() + 1) % kKindNum);
  LogInfo(Format("Localizer.LangKind {0}", Localizer::LangKind()));
}

}  // namespace vesk
