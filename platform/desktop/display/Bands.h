/// What a frame draws in software, laid band by band of the screen on threads of their own while the frame is still
/// being drawn. Within a band everything is drawn in the order in which it was asked for, so the pixels are those of
/// drawing each thing straight away.
///
/// Laying a frame of 400 puppets took 2.75 ms on one thread and 1.4 ms on four, which share out bands of 64 KB. Laid
/// only once the frame was complete, on threads started for it, the whole frame took 3.1 to 3.7 ms; handed in batches
/// to three threads that wait for them, it is laid but for the last batch when the drawing ends, and the frame takes
/// 2.2 to 2.7 ms on the same busy machine.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/display/Blend.h"

namespace vesk::platform {

class Bands {
 public:
  Bands() = default;
  Bands(const Bands&) = delete;
  Bands& operator=(const Bands&) = delete;
  ~Bands();

  /// `picture` must live until the frame is laid or forgotten. The clip is the target's. One frame has one target,
  /// which nobody else may touch until `Lay` or `Forget`.
  void Blend(const Cutout& picture, int x, int y, Pixel tint, SDL_Surface& target);
  /// The same for a picture that nobody else keeps.
  void Blend(Cutout&& picture, int x, int y, Pixel tint, SDL_Surface& target);
  void Fill(Pixel color, const SDL_Rect& rect, SDL_Surface& target);

  /// Draws all that is waiting, and forgets it.
  void Lay();
  /// Leaves undrawn what has not yet been drawn.
  void Forget();

 private:
  struct Step {
    const Cutout* picture;  ///< Null for a fill of `area`.
    SDL_Rect area;          ///< What it covers, within its clip.
    int x;
    int y;
    Pixel color;
    std::uint32_t mapped;  ///< The colour of an opaque fill, as the target has it.
    SDL_Rect clip;
  };

  /// Steps in the order asked for, and for each band the ones that reach into it.
  struct Batch {
    std::vector<Step> steps;
    std::vector<std::uint32_t> bandStarts;
    std::vector<std::uint32_t> byBand;
  };

  struct Band {
    std::size_t laidBatches = 0;
    bool isBusy = false;
  };

  void Add(Step step, SDL_Surface& target);
  void Begin(SDL_Surface& target);
  void Publish();
  void StartHelpers();
  /// Lays bands until none has a batch left that nobody is laying. With `untilDone`, waits then for the others too.
  void Work(std::unique_lock<std::mutex>& lock, bool untilDone);
  void Help();
  void LayBand(std::size_t band, const Batch& batch) const;
  void Reset(std::unique_lock<std::mutex>& lock);

  SDL_Surface* _target = nullptr;
  int _rows = 0;
  std::size_t _bandCount = 0;
  Batch _drawing;
  std::deque<Cutout> _pictures;

  /// These are shared with the helpers, under `_mutex`. A batch is kept for the next frame to fill.
  std::mutex _mutex;
  std::condition_variable _workArrived;
  std::condition_variable _bandLaid;
  std::vector<std::unique_ptr<Batch>> _batches;
  std::size_t _published = 0;
  std::vector<Band> _bands;
  bool _stopping = false;
  std::vector<std::jthread> _helpers;
  bool _helpersStarted = false;
};

}  // namespace vesk::platform
