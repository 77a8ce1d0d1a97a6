/// Throws out sprites in a burst or a stream. A particle's flight follows from its age, so it costs nothing unseen.
#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

namespace vesk {

/// Lengths are in design units, angles in degrees counter-clockwise from the right, times in seconds. A `Vec2` marked
/// "range" holds the least and the most that a particle may draw.
class ParticleSystem : public Graphic {
 public:
  /// What happens to the node once nothing more will be thrown and the last particle is gone.
  enum class WhenDone { Stay, Hide, Destroy };

  void Describe(Fields& f) override;

  /// Throws the burst and starts the stream. Particles that are in flight stay.
  void Play();
  /// Throws no more.
  void Stop() { _isEmitting = false; }
  void Clear() { _particles.clear(); }

  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
  std::size_t ParticleCount() const { return _particles.size(); }

  void Draw(Painter& painter) override;

 private:
  struct Particle {
    double born;
    float life;
    Vec2 start;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    int sprite;
    Color color;
    /// Where the node was in the world at the particle's birth.
    Vec2 origin;
  };

  void Enabled() override;
  void Disabled() override;
  void Step() override;

  void Emit(float delta);
  void Throw(int count);
  void Finish();
  Transform PoseOf(const Particle& particle, float age) const;
  Color ColorOf(const Particle& particle, float progress) const;

  std::vector<Sprite> _sprites;  ///< Each particle takes one at random; likewise of the colours.
  std::vector<Color> _colors;
  Color _endColor;  ///< Multiplied in, more and more over a particle's life.
  float _pixelsPerUnit = kDesignUnitsPerWorldUnit;

  int _burst = 0;
  float _rate = 0;      ///< Particles a second.
  float _duration = 0;  ///< Of the stream; 0 is endless.
  float _delay = 0;
  bool _playsOnEnable = true;
  bool _leavesTrail = false;  ///< Particles stay behind when the node moves.
  WhenDone _whenDone = WhenDone::Stay;

  Vec2 _area;        ///< The box around the pivot in which particles start.
  Vec2 _life{1, 1};  ///< Range.
  Vec2 _speed;       ///< Range.
  float _direction = 90;
  float _spread = 360;
  float _gravity = 0;
  float _drag = 0;     ///< The speed falls by a factor of e in 1 / drag seconds.
  Vec2 _size{1, 1};    ///< Range, times the sprite's own.
  float _endSize = 1;  ///< Times the size at birth.
  Vec2 _angle;         ///< Range.
  Vec2 _spin;          ///< Range, degrees a second.
  bool _pointsAhead = false;
  float _fadeIn = 0;  ///< Shares of a particle's life.
  float _fadeOut = 0.3F;

  std::vector<Particle> _particles;
  double _clock = 0;
  double _emitsFrom = 0;
  float _owed = 0;
  bool _isEmitting = false;
  bool _isBurstDue = false;
  bool _hasPlayed = false;
};

}  // namespace vesk
