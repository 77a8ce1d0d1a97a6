/// Reads the score files under `content/sound/`. docs/sound.md describes them.
#pragma once

#include <string_view>

#include "engine/audio/Score.h"
#include "engine/core/Errors.h"

namespace vesk {

class ContentCheck;

/// `name` is the file's, without the folder and the extension: "effects/click".
Score ReadScore(std::string_view name, Source wantedBy = {});

void CheckScores(ContentCheck& check);

}  // namespace vesk
