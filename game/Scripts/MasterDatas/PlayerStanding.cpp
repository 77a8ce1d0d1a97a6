/*
 * Passes each question on to the function set for it in `Answer()`.
 */
#include "game/Scripts/MasterDatas/PlayerStanding.h"

#include <stdexcept>

namespace vesk {
namespace {

// Tested before the call, since an empty `std::function` would throw `std::bad_function_call`
// without naming the cause.
template <class Answer>
const Answer& Given(const Answer& answer) {
  if (!answer) throw std::logic_error("no record has said where the player stands");
  return answer;
}

}  // namespace

ModeWQ PlayerStanding::Mode() { return Given(Answer().Mode)(); }
bool PlayerStanding::IsTutorialBattle() { return Given(Answer().IsTutorialBattle)(); }
PlayerStanding::Place PlayerStanding::PlaceIn(ModeWQ mode) { return Given(Answer().PlaceIn)(mode); }

}  // namespace vesk
