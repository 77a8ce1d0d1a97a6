/// The shove that a skill or a continue gives the enemy's army.
#pragma once

namespace vesk {

/// Slides the enemies towards their own castle over the next half second, fast at first. A boss stands firm.
void PushEnemiesBack();

}  // namespace vesk
