/// The records' answers to what the tables ask of where the player stands (`PlayerStanding`).
#pragma once

namespace vesk {

/// The game's model list gives them as it makes the models. Each answer reads the records when it is asked.
void AnswerPlayerStanding();

}  // namespace vesk
