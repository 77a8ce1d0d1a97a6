/// Sprays icons out of a start point and flies them to the counter that receives them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Template.h"

namespace vesk {

class IconEffect : public Component {
 public:
  /// Takes the number of icons that have arrived so far.
  using CountUp = std::function<void(int)>;
  using Complete = std::function<void()>;

  void Describe(Fields& f) override;

  /// Flies `count` icons, or `coinMax` if that is less. Hiding this node drops those that have not started, and
  /// `onComplete` with them.
  void RunEffect(const Node& start, int count, CountUp onCountUp = {}, Complete onComplete = {});
  void RunEffect(int count, CountUp onCountUp = {}, Complete onComplete = {});

  std::string IconEffectName;
  /// Seconds before the first icon, and from each to the next.
  float FirstDelay = 0;
  float PopDelay = 0.03F;

 private:
  struct Volley {
    Vec2 base;
    Vec2 goal;
    int count;
    CountUp onCountUp;
    Complete onComplete;
  };

  Routine LaunchInTurn(std::shared_ptr<const Volley> volley, int index);
  void Launch(const std::shared_ptr<const Volley>& volley, int index);

  float _exTime = 0.25F;
  float _flyTime = 0.5F;
  int _coinMax = 200;
  Template<> _imageTemplate;
  Ref<Node> _target;
};

}  // namespace vesk
