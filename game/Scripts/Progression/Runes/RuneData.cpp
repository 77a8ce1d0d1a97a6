#include "game/Scripts/Progression/Runes/RuneData.h"

#include "framework/Localize/Localizer.h"
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"

namespace vesk {

void RuneData::Update(const RuneInfo& rune, const RuneProgressData& runeProgress) {
  _data = &rune;
  Level = runeProgress.GetLevel(rune.ID);
  State = RuneState::Locked;
  // A save may hold more levels than a later table allows: those count as the last, and buy nothing more.
  if (runeProgress.IsUnlocked(rune.ID)) State = Level >= MaxLevel() ? RuneState::Completed : RuneState::Unlocked;
}

std::string RuneData::Name() const { return Localizer::Localize(_data->Rune->NameKey()); }

}  // namespace vesk
