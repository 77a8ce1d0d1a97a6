/*
 * Draws onto a surface with several threads by cutting it into horizontal bands. `Blend` and
 * `Fill` only record steps; `Publish` sorts a batch of them by band and hands it to the helpers,
 * which begin while the caller is still recording. One thread at a time lays a band, taking its
 * batches in order, so overlapping steps land as if drawn one after another, and the pixels need
 * no lock. `_mutex` guards the published batches and the state of the bands. The surface is
 * complete only when `Lay` returns.
 */
#include "platform/desktop/display/Bands.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

namespace vesk::platform {
namespace {

/// Enough rows for 64 KB: few enough that the threads share the work out evenly, and a band stays in a core's cache
/// with the pictures blended over it.
constexpr int kBandBytes = 64 << 10;
constexpr int kFewestRows = 16;
constexpr unsigned kMostThreads = 4;
/// Handed over at a time. With more, the helpers wait longer for the first and the last batch; with fewer, they meet
/// more often at the lock.
constexpr std::size_t kBatchSteps = 256;
/// Taken at once by a thread that lays a band which has fallen behind.
constexpr std::size_t kMostBatchesTaken = 8;

unsigned ThreadCount() {
  // The drawing thread is counted in, so there are at most three helpers. The lower bound covers
  // systems that report 0.
  static const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
  return count;
}

}  // namespace

Bands::~Bands() {
  {
    const std::scoped_lock lock(_mutex);
    // Set under the lock, so that no helper can miss it between checking the flag and going to
    // sleep.
    _stopping = true;
  }
  _workArrived.notify_all();
  _helpers.clear();
}

// Only the picture's address is recorded, so it must live on unchanged until `Lay` or `Forget`.
void Bands::Blend(const Cutout& picture, int x, int y, Pixel tint, SDL_Surface& target) {
  Add({&picture, {x, y, picture.Width(), picture.Height()}, x, y, tint, 0, target.clip_rect}, target);
}

void Bands::Blend(Cutout&& picture, int x, int y, Pixel tint, SDL_Surface& target) {
  Blend(_pictures.emplace_back(std::move(picture)), x, y, tint, target);
}

void Bands::Fill(Pixel color, const SDL_Rect& rect, SDL_Surface& target) {
  const std::uint32_t mapped = SDL_MapRGB(target.format, color.r, color.g, color.b);
  Add({nullptr, rect, 0, 0, color, mapped, target.clip_rect}, target);
}

void Bands::Add(Step step, SDL_Surface& target) {
  // The clip is the one in force at the call, so the caller may change the surface's clip
  // afterwards. Steps wholly outside it are dropped here.
  if (!SDL_IntersectRect(&step.area, &step.clip, &step.area)) return;
  if (&target != _target) Begin(target);
  _drawing.steps.push_back(step);
  if (_drawing.steps.size() >= kBatchSteps) Publish();
}

void Bands::Begin(SDL_Surface& target) {
  if (_target) Lay();
  const std::scoped_lock lock(_mutex);
  _target = &target;
  // A surface of 800 by 600 with 4 bytes a pixel has a pitch of 3200, which gives 20 rows and 30
  // bands. At a pitch of 5120 only 12 rows would fit, so the minimum of 16 holds.
  _rows = std::max(kFewestRows, kBandBytes / target.pitch);
  _bandCount = (target.h + _rows - 1) / _rows;
  _bands.assign(_bandCount, {});
}

void Bands::Publish() {
  if (_drawing.steps.empty()) return;
  // Counted out band by band, each band's steps in order.
  Batch& batch = _drawing;
  // A counting sort. Take three bands, with step 0 on bands 0 and 1 and step 1 on bands 1 and 2:
  // the counts add up to starts of 0, 1, 3, 4, and `byBand` becomes 0, 0, 1, 1.
  batch.bandStarts.assign(_bandCount + 1, 0);
  const auto forEachBand = [this](const Step& step, auto use) {
    const int last = std::min<int>((step.area.y + step.area.h - 1) / _rows, static_cast<int>(_bandCount) - 1);
    for (int band = std::max(step.area.y / _rows, 0); band <= last; ++band) use(static_cast<std::size_t>(band));
  };
  for (const Step& step : batch.steps) forEachBand(step, [&](std::size_t band) { ++batch.bandStarts[band + 1]; });
  for (std::size_t band = 1; band <= _bandCount; ++band) batch.bandStarts[band] += batch.bandStarts[band - 1];
  batch.byBand.resize(batch.bandStarts.back());
  for (std::uint32_t i = 0; i < batch.steps.size(); ++i) {
    forEachBand(batch.steps[i], [&](std::size_t band) { batch.byBand[batch.bandStarts[band]++] = i; });
  }
  // Filling moved each start to the end of its band, which is the start of the next: 1, 3, 4, 4 in
  // the example. Shifting by one place restores 0, 1, 3, 4.
  std::shift_right(batch.bandStarts.begin(), batch.bandStarts.end(), 1);
  batch.bandStarts.front() = 0;

  if (_bandCount > 1) StartHelpers();
  {
    const std::scoped_lock lock(_mutex);
    if (_published == _batches.size()) _batches.push_back(std::make_unique<Batch>());
    // The swap hands back a batch from an earlier frame, whose memory is used again. Its old steps
    // are cleared below.
    std::swap(*_batches[_published++], _drawing);
  }
  _workArrived.notify_all();
  _drawing.steps.clear();
}

void Bands::StartHelpers() {
  // Tried once only, even if the system then refuses some of the threads.
  if (std::exchange(_helpersStarted, true)) return;
  try {
    for (unsigned i = 1; i < ThreadCount(); ++i) _helpers.emplace_back([this] { Help(); });
  } catch (const std::system_error&) {
    // With fewer threads than hoped for, the bands are laid all the same.
  }
}

void Bands::Lay() {
  if (_target) {
    Publish();
    std::unique_lock lock(_mutex);
    // The calling thread lays bands as well, so the work gets done even without helpers.
    Work(lock, true);
    Reset(lock);
  }
  _pictures.clear();
}

void Bands::Forget() {
  {
    std::unique_lock lock(_mutex);
    // Bands that nobody is laying now count as done and are not taken up. Those in hand are waited
    // for, because their threads still read the steps and pictures.
    for (Band& band : _bands) band.laidBatches = _published;
    _bandLaid.wait(lock, [this] { return std::ranges::none_of(_bands, &Band::isBusy); });
    Reset(lock);
  }
  _drawing.steps.clear();
  _pictures.clear();
}

// Takes the lock as a sign that the caller holds it. No band may be busy at this point. The
// batches stay allocated for the next frame.
void Bands::Reset(std::unique_lock<std::mutex>& /*lock*/) {
  _published = 0;
  for (Band& band : _bands) band.laidBatches = 0;
  _target = nullptr;
}

void Bands::Help() {
  std::unique_lock lock(_mutex);
  while (!_stopping) {
    Work(lock, false);
    // The lock is held from the last look for work until the wait releases it, so no batch slips
    // by unnoticed. A needless wake-up only causes another look.
    if (!_stopping) _workArrived.wait(lock);
  }
}

// Expects the lock held and returns with it held, opening it only while pixels are drawn or while
// it waits.
void Bands::Work(std::unique_lock<std::mutex>& lock, bool untilDone) {
  while (!_stopping) {
    const auto waiting = std::ranges::find_if(
        _bands, [this](const Band& band) { return !band.isBusy && band.laidBatches < _published; });
    if (waiting == _bands.end()) {
      if (!untilDone) return;
      const bool isDone = std::ranges::none_of(_bands, &Band::isBusy);
      if (isDone) return;
      // The remaining bands are in other threads' hands. Each one that is finished may have
      // further batches waiting, so the search starts again.
      _bandLaid.wait(lock);
      continue;
    }
    Band& band = *waiting;
    // Claims the band before the lock is opened, which keeps other threads off its rows.
    band.isBusy = true;
    const std::size_t first = band.laidBatches;
    // A band with 3 of 20 batches laid takes numbers 3 to 10 now and the following ones in a later
    // round.
    const std::size_t last = std::min(_published, first + kMostBatchesTaken);
    // The list of batches may grow meanwhile, but none of these changes until the frame is laid.
    std::array<const Batch*, kMostBatchesTaken> batches{};
    for (std::size_t i = first; i < last; ++i) batches[i - first] = _batches[i].get();
    const auto number = static_cast<std::size_t>(waiting - _bands.begin());

    lock.unlock();
    for (std::size_t i = 0; i < last - first; ++i) LayBand(number, *batches[i]);
    lock.lock();
    band.laidBatches = last;
    band.isBusy = false;
    _bandLaid.notify_all();
  }
}

void Bands::LayBand(std::size_t band, const Batch& batch) const {
  SDL_Surface& target = *_target;
  const int top = static_cast<int>(band) * _rows;
  // The last band may be shorter: with 16 rows to a band, a height of 730 leaves it 10.
  const SDL_Rect rect{0, top, target.w, std::min(_rows, target.h - top)};
  for (std::uint32_t i = batch.bandStarts[band]; i < batch.bandStarts[band + 1]; ++i) {
    const Step& step = batch.steps[batch.byBand[i]];
    SDL_Rect clip;
    // Cutting the clip to the band keeps a step that spans several bands from writing into rows
    // that another thread is laying.
    if (!SDL_IntersectRect(&step.clip, &rect, &clip)) continue;
    if (step.picture) {
      platform::Blend(*step.picture, step.x, step.y, step.color, clip, target);
    } else if (step.color.a == SDL_ALPHA_OPAQUE) {
      platform::Fill(step.mapped, step.area, clip, target);
    } else {
      platform::Blend(step.color, step.area, clip, target);
    }
  }
}

}  // namespace vesk::platform
