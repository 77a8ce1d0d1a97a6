/// Marks the footer.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class StageFooter : public Component {};

}  // namespace vesk
