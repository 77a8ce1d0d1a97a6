/// The fades of the music players. They run on scaled time, and a later one does not cancel an earlier: both set the
/// volume, frame by frame, until each has ended.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace vesk {

class AudioSource;
class Component;

struct MusicFade {
  Ref<AudioSource> source;
  float fullVolume = 1;
  float seconds = 1;
};

/// True too before the settings exist.
bool MusicIsOn();

/// From the clip's beginning.
Routine FadeMusicIn(MusicFade fade);

/// From the full volume, whatever the present one. If the music has been switched off, the source then stops, so
/// that a fade-in that is still running is not heard. Then `doomed`, if there is one, is destroyed with its node.
Routine FadeMusicOut(MusicFade fade, Ref<Component> doomed = {});

/// On the routine runner, so that it ends even if `player` is hidden; on `player` in a scene that has no runner.
void RunToItsEnd(Component& player, Routine routine);

}  // namespace vesk
