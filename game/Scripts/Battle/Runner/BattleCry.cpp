/*
 * Has the first living unit in list order that is past a fixed x and deals damage speak a random
 * localized line. The content check builds its keys with the same function, so a missing text is
 * reported under the key that play would look up.
 */
#include "game/Scripts/Battle/Runner/BattleCry.h"

#include <algorithm>

#include "engine/assets/ContentCheck.h"
#include "engine/core/Random.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/Battle/Units/Soldier.h"

namespace vesk {
namespace {

// The check covers numbers 0 to 21, so raising this calls for new text entries too.
constexpr int kLines = 22;
constexpr float kClearOfCastle = -1.5F;

std::string KeyOf(int line) { return Format("soldier_speech_{0:00}", line); }

}  // namespace

bool TryBattleCry(const SoldierList& units) {
  const auto speaker = std::ranges::find_if(units, [](const Ref<Soldier>& unit) {
    return !unit->IsKilled() && unit->Position().x > kClearOfCastle && unit->GetDamage() != 0;
  });
  if (speaker == units.end()) return false;
  (*speaker)->Speech(Localizer::Localize(KeyOf(CosmeticRandom().Range(0, kLines))));
  return true;
}

void CheckBattleCries(ContentCheck& check) {
  for (int line = 0; line < kLines; ++line) {
    const std::string key = KeyOf(line);
    check.Require(Localizer::CanLocalize(key), {"text/en.json", 1}, Format("there is no text '{0}'", key));
  }
}

}  // namespace vesk
