/// One run of the game: it owns the frame's order, and all class-wide state ends with it. There is one at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace vesk {

/// The outside services of the run.
platform::Services& Platform();

class Engine {
 public:
  enum class Drawing { Skip, Draw };

  /// A file in an earlier content folder hides one of the same name in a later.
  Engine(platform::Services& services, std::vector<std::string> contentFolders, std::uint64_t seed);
  /// Runs no hook and writes nothing, as if the process had been killed. `Quit` is the orderly end.
  ~Engine();

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();

  /// `elapsed` is the real time since the last frame, in seconds.
  void RunFrame(float elapsed, Drawing drawing = Drawing::Skip);

  /// Part of every frame. While the game is paused and no frames run, it is how a resume or a quit gets through.
  void TakeWindowEvents();

  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }
  void SetFocused(bool focused);

  /// Asks whoever runs the frames to quit after this one.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }

  /// Tells and destroys every component. No frame may follow.
  void Quit();

 private:
  friend platform::Services& Platform();

  void RunPosted();

  platform::Services& _services;
  bool _paused = false;
  bool _focused = true;
  bool _quitRequested = false;
};

}  // namespace vesk
