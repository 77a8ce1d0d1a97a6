/// Reveals some nodes one after another, each at its own time after this is enabled.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class TimeActiveObj : public Component {
 public:
  struct TimeActiveSetting {
    void Describe(Fields& f);

    Ref<Node> obj;
    float viewTime = 0;
  };

  void Describe(Fields& f) override;

  void HideAll();

 private:
  void Woke() override { HideAll(); }
  void Enabled() override { Run(Reveal()); }
  void Disabled() override;

  Routine Reveal();
  /// False when there was nothing left to show.
  bool ShowDue(float time);

  std::vector<TimeActiveSetting> _settings;
};

}  // namespace vesk
