// The boxes that show one of many texts, with each of those in each language. tests/play/tour.play sees the rest.
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Localize/Language.h"
#include "framework/Localize/LocalizeDataAsset.h"
#include "framework/Localize/Localizer.h"
#include "framework/UI/Speech.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"
#include "tools/playtest/PlaySession.h"
#include "tools/playtest/Player.h"

namespace vesk {
namespace {

using platform::Store;

// Puts each text whose key starts with the prefix into the one given label, in each language in
// turn. A single box on screen thus stands for every text it may have to show, and no card, rank
// or soldier has to be brought up for it. Afterwards the Localizer stays at the last language, so
// later steps have to find their nodes by path and not by text.
void ExpectAllFit(Label& label, std::string_view keyPrefix) {
  constexpr float kSmallestReadableSize = 28;
  int count = 0;
  for (int language = 0; language < kLanguageCount; ++language) {
    Localizer::SetLangKind(language);
    for (const auto& [key, text] : Localizer::Data().GetList()) {
      if (!key.starts_with(keyPrefix)) continue;
      Localizer::Localize(label, key);
      // The size may shrink to 28 and no further, so a text that would need smaller letters counts
      // as clipped or split.
      label.SetAutoSize(kSmallestReadableSize, label.FontSize());
      EXPECT_FALSE(label.IsClipped()) << key << " in language " << language << ": " << text;
      EXPECT_FALSE(label.SplitsWord()) << key << " in language " << language << ": " << text;
      ++count;
    }
  }
  // A misspelt prefix matches no key and would otherwise pass without checking a single text.
  EXPECT_GT(count, 0) << keyPrefix;
}

class TextBoxes : public testing::Test {
 protected:
  // Waits for the path first, so it can follow directly on a tap that opens another page.
  Label& LabelAt(std::string_view path) {
    player.Until(path);
    return session.Look().Get(path).Get<Label>();
  }

  PlaySession session;
  // Built on the session, which has to be declared above it, as members are constructed in the
  // order of their declaration.
  Player player{session};
};

TEST_F(TextBoxes, HoldEveryGoalSoldierAndRank) {
  for (const char* flag : {"GDPR_OK", "IsTutorialBattle", "IsTutorialEnded"})
    session.Plant(Store::Preferences, flag, "1");
  session.Plant(Store::SaveFile, "USER_PROPERTY", R"({"LevelDatas": {"-9999": {"StartCount": 20}}})");
  session.Plant(Store::SaveFile, "WALLET_DOUBLE_STATE", R"({"10": 1e15})");
  // The session is already running when the test body starts, so what was planted counts only from
  // this new launch.
  session.Relaunch();
  player.Until("battle-button");
  ExpectAllFit(LabelAt("goal/words"), "battle_goal");

  player.Tap("tab-upgrade");
  ExpectAllFit(LabelAt("unlock-1/name"), "soldier_name_");
  // Rank names go through three boxes in this test, since a name that fits one of them can still
  // be clipped in another.
  ExpectAllFit(LabelAt("upgrades-page/rank-name"), "rank_name_");
  Speech& hint = *session.Look().Get("energy-level").FindBelow<Speech>(Node::Search::All);
  ExpectAllFit(*hint.GetNode().FindBelow<Label>(Node::Search::All), "upgrade_hold_hint");

  player.Tap("subtab-rank");
  ExpectAllFit(LabelAt("current-rank/rank-name"), "rank_name_");

  player.Tap("rank-up");
  player.Until("EvolutionSequence/close");
  ExpectAllFit(LabelAt("rank-1/rank-name"), "rank_name_");
  ExpectAllFit(LabelAt("rank-1/description"), "rank_description_");
}

TEST_F(TextBoxes, HoldEveryCardsNameDescriptionAndEffect) {
  for (const char* flag : {"GDPR_OK", "IsTutorialBattle", "IsTutorialEnded"})
    session.Plant(Store::Preferences, flag, "1");
  session.Plant(Store::SaveFile, "USER_PROPERTY", R"({"LevelDatas": {"-9999": {"StartCount": 20}}})");
  // One owned card is enough to open a profile, because ExpectAllFit itself swaps in the texts of
  // all the others.
  session.Plant(Store::SaveFile, "OwnedCards", R"({"OwnedCards": {"0": {"ID": 0, "Lv": 0, "Progress": 0}}})");
  session.Relaunch();
  player.Until("battle-button");
  player.Tap("tab-card");
  player.Tap("card-0");
  ExpectAllFit(LabelAt("CARD_PROFILE/ribbon/heading"), "card_name_");
  ExpectAllFit(LabelAt("CARD_PROFILE/description"), "card_description_");
  ExpectAllFit(LabelAt("CARD_PROFILE/rarity/label"), "rarity_");
  ExpectAllFit(LabelAt("CARD_PROFILE/effect/text"), "card_effect_");
}

TEST_F(TextBoxes, HoldEveryBattleCry) {
  player.Until("consent/ok");
  // Takes the speech bubble straight from its template, so no battle has to run until a soldier
  // speaks.
  Speech& speech = GetData<SharedResources>().SpeechTemplate.Instantiate();
  ExpectAllFit(*speech.GetNode().FindBelow<Label>(), "soldier_speech_");
}

TEST_F(TextBoxes, HoldTheUpdatePrompt) {
  player.Until("consent/ok");
  PopUpManager::Instance()->Open(PopUpKey::OldVersion);
  ExpectAllFit(LabelAt("OldVersion/heading"), "update_title");
  ExpectAllFit(LabelAt("OldVersion/message"), "update_message");
  ExpectAllFit(LabelAt("OldVersion/apply/label"), "update_accept");
}

TEST_F(TextBoxes, HoldEverySaveNotice) {
  // Valid JSON, but a string where the wallet's state is otherwise an object. The next launch
  // answers it with the notice.
  session.Plant(Store::SaveFile, "WALLET_DOUBLE_STATE", R"("plenty")");
  session.Relaunch();
  ExpectAllFit(LabelAt("SAVE_NOTICE/message"), "save_notice_");
}

}  // namespace
}  // namespace vesk
