/// Runs the frames of a real window against the wall clock.
#pragma once

namespace vesk {

class Engine;

/// At most 60 frames a second, and none while the window is minimised. It quits the engine before it returns.
void RunUntilQuit(Engine& engine);

}  // namespace vesk
