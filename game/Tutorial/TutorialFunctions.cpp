/*
 * Small hooks that act once, each time a step calls Ready, and keep no state of their own. Some
 * switch the speech or the battle on and off, some pass a node chosen at that moment to a tap
 * step, and one changes the shared skill queue. The choosing hooks belong in the ready list of the
 * step they feed, since its _End clears the added targets.
 */
#include "game/Tutorial/TutorialFunctions.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/Progression/Skills/SkillTileList.h"
#include "game/Tutorial/TutorialActionTap.h"
#include "game/Tutorial/TutorialSpeech.h"

namespace vesk {

void TutorialFunctionShowTutorialSpeech::Describe(Fields& f) {
  f("TextKey", TextKey);
  f("TutorialSpeech", TutorialSpeech);
}

void TutorialFunctionShowTutorialSpeech::Ready() {
  // The text is set before the node is shown, so the previous speech does not appear first.
  TutorialSpeech->SetText(Localizer::Localize(TextKey));
  TutorialSpeech->GetNode().SetActive(true);
}

void TutorialFunctionHideTutorialSpeech::Describe(Fields& f) { f("TutorialSpeech", TutorialSpeech); }

void TutorialFunctionHideTutorialSpeech::Ready() { TutorialSpeech->GetNode().SetActive(false); }

void TutorialFunctionStopBattle::Ready() {
  // A plain flag, not a count: one restart undoes any number of stops. Without a battle nothing
  // happens.
  if (const Ref<BattleManager> battle = BattleManager::Instance()) battle->isPlayStop = true;
}

void TutorialFunctionRestartBattle::Ready() {
  if (const Ref<BattleManager> battle = BattleManager::Instance()) battle->isPlayStop = false;
}

void TutorialFunctionSammonBtnSelect::Describe(Fields& f) {
  f("Summon1", Summon1);
  f("Summon10", Summon10);
  f("TutorialAction", TutorialAction);
}

void TutorialFunctionSammonBtnSelect::Ready() {
  const GameConstant& tuning = GameConstant::Get();
  const double gems = GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem);
  // The dearer draw is tested first, or gems enough for ten would stop at the single one. If the
  // prices were 100 and 1000, 1000 gems would pick Summon10, 999 Summon1, and 99 neither, leaving
  // the step its own Targets.
  if (gems >= tuning.NeedGemToBuyCard10) {
    TutorialAction->AddTarget(Summon10);
  } else if (gems >= tuning.NeedGemToBuyCard) {
    TutorialAction->AddTarget(Summon1);
  }
}

void TutorialFunctionSelectFirstSkill::Describe(Fields& f) {
  f("TutorialAction", TutorialAction);
  f("skillListManager", skillListManager);
}

void TutorialFunctionSelectFirstSkill::Ready() {
  // With no tile to show, no target is added.
  if (Node* const tile = skillListManager->FirstTile()) TutorialAction->AddTarget(Ref<Node>(tile));
}

void TutorialFunctionSetFirstGachaSkill::Describe(Fields& f) { f("Skills", Skills); }

void TutorialFunctionSetFirstGachaSkill::Ready() {
  std::vector<Ref<SkillInfo>>& queue = GetData<SkillListInfo>().NextSkillQueue;
  // Inserting at the front keeps the order of Skills and what was queued: A, B put before C gives
  // A, B, C. Each run inserts them again.
  queue.insert(queue.begin(), Skills.begin(), Skills.end());
  GameConstant::SetHasFirstSkillTutorial(true);
}

}  // namespace vesk
