/*
 * Registers the tutorial: its manager and sequence, the tap and drag actions, the speech and
 * pointing finger, and the functions a tutorial can use.
 */
#include "app/types/Types.h"
#include "engine/assets/TypeRegistry.h"
#include "game/Tutorial/TutorialActionDrag.h"
#include "game/Tutorial/TutorialActionTap.h"
#include "game/Tutorial/TutorialFingerAndText.h"
#include "game/Tutorial/TutorialFunctions.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialSequence.h"
#include "game/Tutorial/TutorialSpeech.h"

namespace vesk {

void AddTutorialTypes(TypeRegistry& types) {
  types.Add<TutorialManager, TutorialSequence, TutorialActionTap, TutorialActionDrag>();
  types.Add<TutorialFingerAndText, TutorialSpeech>();
  // Each of these seven functions is a class of its own, so a new one needs its own entry here.
  types.Add<TutorialFunctionShowTutorialSpeech, TutorialFunctionHideTutorialSpeech, TutorialFunctionStopBattle,
            TutorialFunctionRestartBattle, TutorialFunctionSammonBtnSelect, TutorialFunctionSelectFirstSkill,
            TutorialFunctionSetFirstGachaSkill>();
}

}  // namespace vesk
