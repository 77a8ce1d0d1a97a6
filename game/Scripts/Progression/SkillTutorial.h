/// The prompt to draw a first skill, which may follow a battle or a rank-up.
#pragma once

namespace vesk {

/// Starts it, and answers true, if the skills are open, a draw is affordable and none is owned yet.
bool TryStartSkillTutorial();

}  // namespace vesk
