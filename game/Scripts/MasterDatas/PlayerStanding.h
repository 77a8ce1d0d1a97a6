/// Where the player stands, for the tables whose numbers or texts depend on it: the mode being played, whether this is
/// the tutorial battle, and a mode's story, battle and rank. The records know it and lie above the tables, so they
/// answer here as the game's models are made; a question that nothing answers is an error.
#pragma once

#include <functional>

#include "engine/core/PerRun.h"
#include "game/Scripts/MasterDatas/Modes/ModeWQ.h"

namespace vesk {

class PlayerStanding {
 public:
  /// A mode's progress, all from 0.
  struct Place {
    int Story = 0;
    /// The highest unlocked battle.
    int Battle = 0;
    int Rank = 0;
  };

  struct Answers {
    std::function<ModeWQ()> Mode;
    std::function<bool()> IsTutorialBattle;
    std::function<Place(ModeWQ)> PlaceIn;
  };

  static Answers& Answer() { return PerRun<PlayerStanding>()._answers; }

  static ModeWQ Mode();
  /// Reads the tutorial flag, which may mark the tutorial battle done.
  static bool IsTutorialBattle();
  static Place PlaceIn(ModeWQ mode);

 private:
  Answers _answers;
};

}  // namespace vesk
