/*
 * Throws sprites and ages them by its own clock, which stands still until the system is played.
 * `Play` arms the burst and the stream; each step then advances the clock, drops dead particles,
 * emits, and finishes once nothing is emitting or in flight. A particle keeps only what it was
 * born with, and drawing works out its pose and colour from its age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

constexpr std::size_t kMostParticles = 500;

float Within(Vec2 range) { return CosmeticRandom().Range(range.x, range.y); }
// The width is the full span: 360 gives -180 to 180.
float Around(float width) { return Within({-width / 2, width / 2}); }
int IndexBelow(std::size_t count) { return CosmeticRandom().Range(0, static_cast<int>(count)); }

}  // namespace

EnumNames NamesOf(ParticleSystem::WhenDone) {
  using enum ParticleSystem::WhenDone;
  return {{"stay", Stay}, {"hide", Hide}, {"destroy", Destroy}};
}

void ParticleSystem::Describe(Fields& f) {
  Graphic::Describe(f);
  f.Required("sprites", _sprites);
  f("colors", _colors);
  f("endColor", _endColor);
  f("pixelsPerUnit", _pixelsPerUnit);
  f("burst", _burst);
  f("rate", _rate);
  f("duration", _duration);
  f("delay", _delay);
  f("playOnEnable", _playsOnEnable);
  f("trail", _leavesTrail);
  f("whenDone", _whenDone);
  f("area", _area);
  f("life", _life);
  f("speed", _speed);
  f("direction", _direction);
  f("spread", _spread);
  f("gravity", _gravity);
  f("drag", _drag);
  f("size", _size);
  f("endSize", _endSize);
  f("angle", _angle);
  f("spin", _spin);
  f("pointAhead", _pointsAhead);
  f("fadeIn", _fadeIn);
  f("fadeOut", _fadeOut);
  f.Operation("Play", [this] { Play(); });
  f.Operation("Stop", [this] { Stop(); });
  f.Check(!_sprites.empty() && std::ranges::count(_sprites, Sprite()) == 0, "sprites must name at least one sprite");
  f.Check(_life.x > 0 && _life.y > 0 && _pixelsPerUnit > 0, "life and pixelsPerUnit must be above 0");
}

void ParticleSystem::Play() {
  _emitsFrom = _clock + _delay;
  _owed = 0;
  _isEmitting = _isBurstDue = _hasPlayed = true;
  // `Step` pauses itself while nothing has been played, so playing has to wake it.
  ResumeStep();
}

void ParticleSystem::Enabled() {
  if (_playsOnEnable) Play();
}

void ParticleSystem::Disabled() {
  Stop();
  Clear();
  // Left set, it would let a step after enabling find nothing in play and call `Finish`, which may
  // hide or destroy the node.
  _hasPlayed = false;
}

/// The burst waits for this step, so that whoever has just made the node can still move it.
void ParticleSystem::Step() {
  // Most of a crowd's dust and sparks are still at any time.
  if (!_hasPlayed) return PauseStep();
  _clock += Time::Delta();
  // Comes before emission, so the room that dead particles leave under the cap can be used in the
  // same step.
  std::erase_if(_particles, [this](const Particle& particle) { return _clock - particle.born >= particle.life; });
  if (_isEmitting && _clock >= _emitsFrom) Emit(Time::Delta());
  if (!IsPlaying()) Finish();
}

void ParticleSystem::Emit(float delta) {
  // The flag is cleared as it is read, so each `Play` gives one burst however long the stream
  // runs.
  if (std::exchange(_isBurstDue, false)) Throw(_burst);
  // Fractions carry over between steps: at 10 a second and steps of 0.016 seconds, the seventh
  // brings the debt to 1.12, throws one and keeps 0.12.
  _owed += _rate * delta;
  const int due = FloorToInt(_owed);
  _owed -= due;
  Throw(due);
  // With no rate the burst is all there is, so emission ends in the step that threw it.
  if (_rate <= 0 || (_duration > 0 && _clock >= _emitsFrom + _duration)) Stop();
}

void ParticleSystem::Throw(int count) {
  // Particles beyond the cap are dropped, not postponed, as `Emit` has already taken them off the
  // debt.
  for (int i = 0; i < count && _particles.size() < kMostParticles && !_sprites.empty(); ++i) {
    const float heading = (_direction + Around(_spread)) * kRadiansPerDegree;
    _particles.push_back({.born = _clock,
                          .life = Within(_life),
                          .start = {Around(_area.x), Around(_area.y)},
                          .velocity = Vec2{std::cos(heading), std::sin(heading)} * Within(_speed),
                          .size = Within(_size),
                          .angle = Within(_angle),
                          .spin = Within(_spin),
                          .sprite = IndexBelow(_sprites.size()),
                          .color = _colors.empty() ? Color{} : _colors[IndexBelow(_colors.size())],
                          .origin = GetNode().WorldPosition()});
  }
}

void ParticleSystem::Finish() {
  _hasPlayed = false;
  if (_whenDone == WhenDone::Hide) GetNode().SetActive(false);
  if (_whenDone == WhenDone::Destroy) GetNode().Destroy();
}

void ParticleSystem::Draw(Painter& painter) {
  const Transform worldToLocal = GetNode().WorldTransform().Inverse();
  for (const Particle& particle : _particles) {
    const auto age = static_cast<float>(_clock - particle.born);
    Transform pose = PoseOf(particle, age);
    // Adding the birthplace in present local units undoes the node's movement since then. The
    // flight itself still follows the node's present turn and scale.
    if (_leavesTrail) pose.origin += worldToLocal.Apply(particle.origin);
    const Sprite& sprite = _sprites[particle.sprite];
    painter.Within(pose).DrawSprite(sprite, sprite.Bounds(), {ColorOf(particle, age / particle.life), Flash()});
  }
}

Transform ParticleSystem::PoseOf(const Particle& particle, float age) const {
  // Drag makes the speed decay exponentially, and the travel is its integral: with drag 2 at age
  // 1, 0.135 of the speed is left and the way equals 0.43 seconds at full speed. Without drag the
  // age serves directly, avoiding a division by zero.
  const float speedLeft = std::exp(-_drag * age);
  const float timeCoasted = _drag > 0 ? (1 - speedLeft) / _drag : age;
  // The speed gained by falling, untouched by drag. Half the age times it gives the distance:
  // gravity 100 after 2 seconds makes -200 for both.
  const Vec2 fall{0, -_gravity * age};
  const Vec2 position = particle.start + particle.velocity * timeCoasted + fall * (age / 2);
  const Vec2 velocity = particle.velocity * speedLeft + fall;
  const float ahead = _pointsAhead ? std::atan2(velocity.y, velocity.x) * kDegreesPerRadian : 0;
  // Size 2 with an end size of 0.5 is 1.5 at half life; at 100 pixels per unit the scale is 0.015.
  const float scale = particle.size * Lerp(1, _endSize, age / particle.life) / _pixelsPerUnit;
  return Transform::Of(position / _pixelsPerUnit, ahead + particle.angle + particle.spin * age, {scale, scale});
}

Color ParticleSystem::ColorOf(const Particle& particle, float progress) const {
  Color color = GetColor() * particle.color * Lerp(Color{}, _endColor, progress);
  // A fade of 0 fails its test, so nothing is divided by zero. With a fade out of 0.3, progress
  // 0.85 leaves half the alpha.
  if (progress < _fadeIn) color.a *= progress / _fadeIn;
  if (1 - progress < _fadeOut) color.a *= (1 - progress) / _fadeOut;
  return color;
}

}  // namespace vesk
