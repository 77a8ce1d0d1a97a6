/*
 * Plays up to 32 voices at a time through OpenAL Soft, on sounds that a thread of its own renders
 * in the background. `AddSound` queues a render function and returns its id at once, so a voice
 * may be started before its sound exists: it is marked as waiting, and `RenderSounds` sets it off
 * once the buffer is there. `_mutex` guards the voices and the lists of sounds, but is let go
 * during a render, so that playing never waits for one. The mixer is a template, so that the same
 * code serves the default device and the loopback one.
 */
#include "platform/desktop/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/Log.h"
#include "platform/SilentAudio.h"

namespace vesk::platform {
namespace {

constexpr std::size_t kVoiceCount = 32;
// Real groups are numbered from 1, so that 0 stays free for a sound without a group.
constexpr std::size_t kNoGroup = 0;

/// Copies of one sound that start closer together than this are heard as one, only louder.
constexpr float kShortestRepeatSeconds = 0.05F;
/// Of one sound, or of all the sounds of one group: forty hits of six kinds are then no louder than a few.
constexpr int kMostAtOnce = 3;

/// Leaves room, so that the limiter has little to do in an ordinary battle.
constexpr float kMasterVolume = 0.9F;

using Device = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;

/// `Base` is the interface that the mixer is handed out as.
template <class Base>
class OpenAlMixer : public Base {
 public:
  OpenAlMixer(Device device, std::vector<ALCint> attributes) : _device(std::move(device)) {
    // The closing 0 ends the attribute list for OpenAL, so whatever a derived class passes has to
    // come before it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    _context = _device ? alcCreateContext(_device.get(), attributes.data()) : nullptr;
    // A device that could not be opened ends here too, and `OpenDesktopAudio` relies on this
    // exception for its fallback.
    if (!_context) throw std::runtime_error("No audio device");
    alcMakeContextCurrent(_context);
    alListenerf(AL_GAIN, kMasterVolume);
    for (Voice& voice : _voices) {
      alGenSources(1, &voice.source);
      // Sends the left and right channels straight to their outputs instead of placing them as
      // virtual speakers.
      alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    // Started last, because the thread makes OpenAL calls, which need the current context, and
    // goes through `_voices`.
    _renderer = std::jthread([this](std::stop_token stop) { RenderSounds(stop); });
  }

  // The order matters. The renderer is joined first, since it may still add a buffer; a render
  // under way is finished before that. Sources go before buffers, because OpenAL refuses to delete
  // a buffer that a source still holds. The device closes last, with its member.
  ~OpenAlMixer() override {
    _renderer.request_stop();
    _renderer.join();
    for (Voice& voice : _voices) alDeleteSources(1, &voice.source);
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
  }

  SoundId AddSound(std::function<Samples()> render, std::string group) override {
    const std::lock_guard lock(_mutex);
    _renders.push_back(std::move(render));
    _groups.push_back(GroupNumber(std::move(group)));
    _changed.notify_all();
    // The size after the insertion, so the first sound is 1 and its entry in each list is at 0.
    return static_cast<SoundId>(_renders.size());
  }

  VoiceId Start(SoundId sound, VoiceSettings settings) override {
    const std::lock_guard lock(_mutex);
    Voice* voice = FreeVoice();
    if (!voice) return VoiceId::None;
    Begin(*voice, sound, settings);
    // Set after `Begin`, which resets the id to None.
    voice->id = static_cast<VoiceId>(++_voicesStarted);
    return voice->id;
  }

  void Adjust(VoiceId id, VoiceSettings settings) override {
    const std::lock_guard lock(_mutex);
    if (const Voice* voice = Find(id)) Apply(*voice, settings);
  }

  void Stop(VoiceId id) override {
    const std::lock_guard lock(_mutex);
    if (Voice* voice = Find(id)) {
      // Without this, a voice stopped before its sound was rendered would start to play when the
      // render is done.
      voice->waiting = false;
      alSourceStop(voice->source);
    }
  }

  void PlayOnce(SoundId sound, float volume, float pitch) override {
    const std::lock_guard lock(_mutex);
    if (Voice* voice = VoiceForOneShot(sound)) Begin(*voice, sound, {volume, pitch, false});
  }

  void SetSuspended(bool suspended) override {
    suspended ? alcDevicePauseSOFT(_device.get()) : alcDeviceResumeSOFT(_device.get());
  }

 protected:
  ALCdevice* OutputDevice() const { return _device.get(); }

  void WaitForSounds() {
    std::unique_lock lock(_mutex);
    // One buffer for each render function means that nothing is left in the queue. The renderer
    // wakes this wait after each sound.
    _changed.wait(lock, [this] { return _buffers.size() == _renders.size(); });
  }

 private:
  // A voice keeps its id after it has ended, until `Begin` gives its source to another sound. From
  // then on the old id is no longer found, so a late `Adjust` or `Stop` cannot touch the newcomer.
  struct Voice {
    ALuint source = 0;
    SoundId sound = SoundId::None;
    VoiceId id = VoiceId::None;  ///< None for a one-shot.
    bool waiting = false;        ///< For its sound to be rendered.
    std::size_t group = kNoGroup;

    bool IsBusy() const {
      ALint state = 0;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      return waiting || state == AL_PLAYING;
    }

    float SecondsPlayed() const {
      float seconds = 0;
      alGetSourcef(source, AL_SEC_OFFSET, &seconds);
      return seconds;
    }
  };

  Voice* Find(VoiceId id) {
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    // One-shots all carry None, so looking for None would otherwise hit an arbitrary one of them.
    return id != VoiceId::None && found != _voices.end() ? &*found : nullptr;
  }

  /// When all are busy, the one-shot that has played longest gives way.
  Voice* FreeVoice() {
    // Stays null when every voice is busy under an id of its own: those are not taken away, and
    // the new sound is dropped.
    Voice* oldest = nullptr;
    for (Voice& voice : _voices) {
      if (!voice.IsBusy()) return &voice;
      if (voice.id == VoiceId::None) KeepOlder(oldest, voice);
    }
    return oldest;
  }

  /// Where the sound's copies, or its group, already fill their share, the one of them that has played longest gives
  /// way.
  Voice* VoiceForOneShot(SoundId sound) {
    const std::size_t group = GroupOf(sound);
    Voice* oldestCopy = nullptr;
    Voice* oldestOfGroup = nullptr;
    int copies = 0;
    int ofGroup = 0;
    for (Voice& voice : _voices) {
      if (voice.id != VoiceId::None || !voice.IsBusy()) continue;
      if (voice.sound == sound) {
        // A waiting copy has played 0 seconds, so further requests for a sound still being
        // rendered are dropped as well.
        if (voice.SecondsPlayed() < kShortestRepeatSeconds) return nullptr;
        KeepOlder(oldestCopy, voice);
        ++copies;
      }
      if (group != kNoGroup && voice.group == group) {
        KeepOlder(oldestOfGroup, voice);
        ++ofGroup;
      }
    }
    // With copies at 1.2, 0.6 and 0.2 seconds, a fourth request restarts the one at 1.2. If a
    // group's three busy voices are two of one sound and one of another, a third sound of that
    // group has no copies but still takes over the group's oldest.
    if (copies >= kMostAtOnce) return oldestCopy;
    return ofGroup < kMostAtOnce ? FreeVoice() : oldestOfGroup;
  }

  std::size_t GroupNumber(std::string group) {
    if (group.empty()) return kNoGroup;
    const auto found = std::ranges::find(_groupNames, group);
    if (found != _groupNames.end()) return static_cast<std::size_t>(found - _groupNames.begin()) + 1;
    _groupNames.push_back(std::move(group));
    return _groupNames.size();
  }

  std::size_t GroupOf(SoundId sound) const {
    // An id of 0 wraps round to the largest index, which the bounds check then turns away.
    const std::size_t index = static_cast<std::size_t>(sound) - 1;
    return index < _groups.size() ? _groups[index] : kNoGroup;
  }

  static void KeepOlder(Voice*& oldest, Voice& voice) {
    if (!oldest || voice.SecondsPlayed() > oldest->SecondsPlayed()) oldest = &voice;
  }

  static void Apply(const Voice& voice, VoiceSettings settings) {
    alSourcef(voice.source, AL_GAIN, settings.volume);
    alSourcef(voice.source, AL_PITCH, settings.pitch);
    alSourcei(voice.source, AL_LOOPING, settings.loop);
  }

  void Begin(Voice& voice, SoundId sound, VoiceSettings settings) {
    // OpenAL does not let the buffer of a playing source be changed, so the source is stopped
    // before `PlayIfReady` attaches the new one.
    alSourceStop(voice.source);
    voice = {voice.source, sound, VoiceId::None, true, GroupOf(sound)};
    // The settings stay on the source, so they also hold for a voice that starts only later.
    Apply(voice, settings);
    PlayIfReady(voice);
  }

  void PlayIfReady(Voice& voice) {
    const std::size_t index = static_cast<std::size_t>(voice.sound) - 1;
    if (!voice.waiting || index >= _buffers.size()) return;
    voice.waiting = false;
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(_buffers[index]));
    alSourcePlay(voice.source);
  }

  void RenderSounds(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // The wait also returns true when a stop is requested while sounds are still queued, hence the
    // second check: the rest of the queue is then left unrendered.
    while (_changed.wait(lock, stop, [this] { return _buffers.size() < _renders.size(); }) && !stop.stop_requested()) {
      // Moved out, since `_renders` may be reallocated while the lock is open. The emptied entry
      // stays, because the list's length counts the sounds.
      const std::function<Samples()> render = std::move(_renders[_buffers.size()]);
      lock.unlock();
      const ALuint buffer = Upload(render());
      lock.lock();
      _buffers.push_back(buffer);
      for (Voice& voice : _voices) PlayIfReady(voice);
      _changed.notify_all();
    }
  }

  /// As 16-bit samples, which take half the memory.
  static ALuint Upload(const Samples& samples) {
    // Clamped first, because converting a float that does not fit a short is undefined. 1.0
    // becomes 32767, 1.5 does too, and 0.5 becomes 16383.
    const auto quantise = [](float value) { return static_cast<ALshort>(std::clamp(value, -1.0F, 1.0F) * INT16_MAX); };
    std::vector<ALshort> data;
    data.reserve(samples.size() * 2);
    for (const StereoSample sample : samples) {
      data.push_back(quantise(sample.left));
      data.push_back(quantise(sample.right));
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, data.data(), static_cast<ALsizei>(data.size() * sizeof(ALshort)),
                 kSampleRate);
    return buffer;
  }

  Device _device;
  ALCcontext* _context = nullptr;

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::array<Voice, kVoiceCount> _voices;
  std::uint32_t _voicesStarted = 0;

  /// All three by sound id less one. Sounds are rendered in the order in which they were added.
  std::vector<std::function<Samples()>> _renders;
  std::vector<ALuint> _buffers;
  std::vector<std::size_t> _groups;  ///< Numbers from 1, each an index of `_groupNames` plus one.
  std::vector<std::string> _groupNames;
  std::jthread _renderer;
};

class OpenAlLoopback : public OpenAlMixer<LoopbackAudio> {
 public:
  // `Listen` has OpenAL write straight into its `Samples`, so the format asked for here,
  // interleaved stereo floats, must match the layout of `StereoSample`.
  OpenAlLoopback()
      : OpenAlMixer(Device(alcLoopbackOpenDeviceSOFT(nullptr), alcCloseDevice),
                    {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                     kSampleRate}) {}

  // Only a flag: while it is set, `Listen` renders nothing, so the voices stand still and go on
  // later from the same place.
  void SetSuspended(bool suspended) override { _suspended = suspended; }

  Samples Listen(float seconds) override {
    WaitForSounds();
    Samples mix(static_cast<std::size_t>(seconds * kSampleRate));
    if (!_suspended) alcRenderSamplesSOFT(OutputDevice(), mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
  }

 private:
  bool _suspended = false;
};

}  // namespace

std::unique_ptr<Audio> OpenDesktopAudio() {
  try {
    return std::make_unique<OpenAlMixer<Audio>>(Device(alcOpenDevice(nullptr), alcCloseDevice), std::vector<ALCint>{});
  } catch (const std::runtime_error&) {
    Log(LogLevel::Warning, "No audio device: the game runs silent");
    return std::make_unique<SilentAudio>();
  }
}

// Has no silent fallback: a failure to open reaches the caller as an exception.
std::unique_ptr<LoopbackAudio> OpenLoopbackAudio() { return std::make_unique<OpenAlLoopback>(); }

}  // namespace vesk::platform
