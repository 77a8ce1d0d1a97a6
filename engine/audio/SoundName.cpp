#include "engine/audio/SoundName.h"

#include <set>

#include "engine/assets/ContentFiles.h"
#include "engine/assets/Fields.h"

namespace vesk {
namespace {

/// Listed once, since every copy of a template has its names checked again.
struct KnownSounds {
  KnownSounds() {
    for (const std::string_view folder : {"sound/effects", "sound/music"}) {
      for (std::string& name : ContentFiles::Get().List(folder, ".xml")) names.insert(std::move(name));
    }
  }

  std::set<std::string> names;
};

}  // namespace

void Visit(Fields& f, SoundName& sound) {
  std::string name = sound.Text();
  f.Value(name);
  if (!f.IsReading()) return;
  if (!name.empty() && !PerRun<KnownSounds>().names.contains(name)) f.Fail("there is no sound '" + name + "'");
  sound = SoundName(std::move(name));
}

}  // namespace vesk
