/*
 * Fills the season pass's pop-ups with the pass's localized name and chains them together. The
 * start pop-up gets its title by signal and, when closed, leads on to the pass and its info
 * bubble. The end pop-up is opened through a static call that carries the title, and the one for
 * sale listens for the purchase event to close itself.
 */
#include "game/SeasonPass/PopUpSeasonPass.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Events/GameEvents.h"
#include "framework/Localize/Localizer.h"
#include "framework/UI/Speech.h"
#include "game/SeasonPass/ModelSeasonPass.h"

namespace vesk {
namespace {

constexpr int kInfoSeconds = 9;

std::string PassName() { return Localizer::Localize(GetModel<ModelSeasonPass>().Data.PassNameKey); }

}  // namespace

void PopUpSeasonPass::Describe(Fields& f) {
  PopUpResultBase::Describe(f);
  f("title", _title);
  f("infoSpeech", _infoSpeech);
  // Exposes `ViewInfo` by name next to the fields, so it can be triggered without a handler being
  // added in this code.
  f.Operation("ViewInfo", [this] { ViewInfo(); });
}

void PopUpSeasonPass::Started() {
  PopUpResultBase::Started();
  _infoSpeech->SetAutoHideTime(kInfoSeconds);
  _title->SetText(PassName());
}

void PopUpSeasonPass::ViewInfo() {
  // The time is set again ahead of each showing, so the bubble opened from here gets the full
  // span.
  _infoSpeech->SetAutoHideTime(kInfoSeconds);
  _infoSpeech->SetView();
}

void PopUpSeasonPassStart::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("titleText", _titleText);
  f("bodyText", _bodyText);
}

// Subscribing this early matters: `SeasonPassData::OpenPop` raises the title straight after it
// opens the pop-up.
void PopUpSeasonPassStart::Woke() { SeasonPassData::OnFirstOpen().Add(this, &PopUpSeasonPassStart::SetTitle); }

void PopUpSeasonPassStart::Open(Callback onClose, Callback onApply) {
  PopUpBase::Open(
      [onClose = std::move(onClose)] {
        // The pass opens before its bubble, which is part of it. If the manager has no such pop-up
        // this step is skipped, and `onClose` still runs.
        if (const auto pass = PopUpManager::Instance()->Get<PopUpSeasonPass>(PopUpKey::SeasonPass)) {
          pass->Open();
          pass->ViewInfo();
        }
        if (onClose) onClose();
      },
      std::move(onApply));
}

void PopUpSeasonPassStart::SetTitle(const std::string& title) {
  _titleText->SetText(title);
  Localizer::Localize(*_bodyText, "season_pass_start_body");
}

void PopUpSeasonPassEnd::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("titleText", _titleText);
  f("bodyText", _bodyText);
}

void PopUpSeasonPassEnd::Open(const std::string& title) {
  if (const auto popUp = PopUpManager::Instance()->Get<PopUpSeasonPassEnd>(PopUpKey::SeasonPassEnd)) {
    popUp->SetTitle(title);
    // The static `Open` hides the inherited one, so the base has to be named. The title is set
    // first, so the pop-up never opens with an old one.
    popUp->PopUpBase::Open();
  }
}

void PopUpSeasonPassEnd::SetTitle(const std::string& title) {
  _titleText->SetText(title);
  Localizer::Localize(*_bodyText, "season_pass_end_body2", title);
}

void PopUpSeasonPassPurchase::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("titleText", _titleText);
}

void PopUpSeasonPassPurchase::Enabled() {
  GameEvents::OnEvent().Add(this, &PopUpSeasonPassPurchase::OnEvent);
  // Set on each enabling, so the name follows the record's current `PassNameKey`.
  _titleText->SetText(PassName());
}

void PopUpSeasonPassPurchase::Disabled() { GameEvents::OnEvent().Remove(this, &PopUpSeasonPassPurchase::OnEvent); }

void PopUpSeasonPassPurchase::OnEvent(const GameEvent& gameEvent) {
  if (gameEvent.Name == ModelSeasonPass::SEASON_PASS_PURCHASED) Close();
}

}  // namespace vesk
