/*
 * Moves a source's volume frame by frame between silence and its full volume. Each fade is a
 * coroutine that takes its settings by value, since the caller's temporary is gone after the first
 * wait.
 */
#include "framework/Sound/MusicFades.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/Architecture/Models/Common/ModelSoundActive.h"
#include "framework/Util/RoutineRunner.h"

namespace vesk {
namespace {

// A frame of 0.02 s in a fade of 0.5 s moves the level by 0.04. A length of zero or less finishes
// in one step and avoids the division.
float LevelStep(const MusicFade& fade) { return fade.seconds > 0 ? Time::Delta() / fade.seconds : 1; }

}  // namespace

bool MusicIsOn() { return !Models::Instance() || GetModel<ModelSoundActive>().ActiveStateBGM() == SoundState::On; }

Routine FadeMusicIn(MusicFade fade) {
  fade.source->SetVolume(0);
  fade.source->Play();
  for (float level = 0; level < 1;) {
    co_await NextFrame{};
    // The source may have been destroyed during the wait, so it is tested after each one.
    if (!fade.source) co_return;
    level += LevelStep(fade);
    fade.source->SetVolume(Clamp01(level) * fade.fullVolume);
  }
}

// While the music setting is on, the source is left playing at volume zero. If the source vanishes
// midway, the routine ends early and doomed is not destroyed.
Routine FadeMusicOut(MusicFade fade, Ref<Component> doomed) {
  fade.source->SetVolume(fade.fullVolume);
  for (float level = 1; level > 0;) {
    co_await NextFrame{};
    if (!fade.source) co_return;
    level -= LevelStep(fade);
    fade.source->SetVolume(Clamp01(level) * fade.fullVolume);
  }
  // A fade-in that began a moment before runs on beside it, and would bring the music back up.
  if (!MusicIsOn()) fade.source->Stop();
  if (doomed) doomed->GetNode().Destroy();
}

void RunToItsEnd(Component& player, Routine routine) {
  const Ref<Component> runner = RoutineRunner::Instance();
  (runner ? *runner : player).Run(std::move(routine));
}

}  // namespace vesk
