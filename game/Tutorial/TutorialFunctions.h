/// The hooks that tutorial steps run as they start or end: the guide's speech, holding the battle, choosing the
/// control that a step lifts from what the player can afford or owns, and fixing what the first skill draw gives.
#pragma once

#include <vector>

#include "framework/Localize/TextKey.h"
#include "game/Tutorial/TutorialFunctionBase.h"

namespace vesk {

class SkillTileList;
class SkillInfo;
class TutorialActionTap;
class TutorialSpeech;

class TutorialFunctionShowTutorialSpeech : public TutorialFunctionBase {
 public:
  void Describe(Fields& f) override;
  void Ready() override;

  vesk::TextKey TextKey;
  Ref<vesk::TutorialSpeech> TutorialSpeech;
};

class TutorialFunctionHideTutorialSpeech : public TutorialFunctionBase {
 public:
  void Describe(Fields& f) override;
  void Ready() override;

  Ref<vesk::TutorialSpeech> TutorialSpeech;
};

class TutorialFunctionStopBattle : public TutorialFunctionBase {
 public:
  void Ready() override;
};

class TutorialFunctionRestartBattle : public TutorialFunctionBase {
 public:
  void Ready() override;
};

/// Lifts the ten-draw button when the gems buy ten cards, else the single draw when they buy one.
class TutorialFunctionSammonBtnSelect : public TutorialFunctionBase {
 public:
  void Describe(Fields& f) override;
  void Ready() override;

  Ref<Node> Summon1;
  Ref<Node> Summon10;
  Ref<TutorialActionTap> TutorialAction;
};

/// Lifts the first tile of the owned skills, which after the first draw is the skill just drawn.
class TutorialFunctionSelectFirstSkill : public TutorialFunctionBase {
 public:
  void Describe(Fields& f) override;
  void Ready() override;

  Ref<TutorialActionTap> TutorialAction;
  Ref<SkillTileList> skillListManager;
};

/// Makes the next skill draws give these skills first, and has a later battle teach the first of them.
class TutorialFunctionSetFirstGachaSkill : public TutorialFunctionBase {
 public:
  void Describe(Fields& f) override;
  void Ready() override;

  std::vector<Ref<SkillInfo>> Skills;
};

}  // namespace vesk
