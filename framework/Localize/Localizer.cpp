/*
 * Holds the run's language number and text asset, each fetched when first needed, and passes text
 * and label requests on to the asset. ReImport only sets a flag, so the asset is fetched anew at
 * the next request.
 */
#include "framework/Localize/Localizer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Language.h"
#include "framework/Localize/LocalizeDataAsset.h"
#include "framework/Localize/LocalizerData.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace vesk {
namespace {

int LangKindOf(const platform::Device& device) {
  const std::string& chosen = device.ChosenLanguage();
  // With no chosen language the device's own decides. Japanese shows the difference: a chosen ja
  // gives 1, a system set to ja gives 0.
  return chosen.empty() ? LangKindOfSystem(device.SystemLanguage()) : LangKindOfChoice(chosen);
}

}  // namespace

int Localizer::LangKind() {
  std::optional<int>& langKind = PerRun<Localizer>()._valueLangKind;
  // Worked out once and kept, so after an earlier call to SetLangKind the device is not asked.
  if (!langKind) langKind = LangKindOf(*Platform().device);
  return *langKind;
}

void Localizer::SetLangKind(int langKind) { PerRun<Localizer>()._valueLangKind = langKind; }

LocalizeDataAsset& Localizer::Data() {
  Localizer& state = PerRun<Localizer>();
  if (!state._data || state._reImport) {
    LogInfo("翻訳初期化");
    state._data = LocalizerData::Instance().Data();
    state._reImport = false;
  }
  return *state._data;
}

void Localizer::ReImport() { PerRun<Localizer>()._reImport = true; }

bool Localizer::CanLocalize(std::string_view key) { return Data().IsLocalize(key); }

void Localizer::Localize(Label& label) { Data().TextSetting(label); }

std::string Localizer::TextOf(std::string_view key) { return Data().Localize(key); }

void Localizer::Show(Label& label, const std::string& text) {
  Localize(label);
  label.SetText(text);
}

}  // namespace vesk
