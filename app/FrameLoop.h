/// Runs the frames of a real window against the wall clock.
#pragma once

namespace vesk {

class Application;

/// At most 60 frames a second, and none while the window is minimised. It quits the engine before it returns.
void RunUntilQuit(Application& application);

}  // namespace vesk
