/// A label that shows how long something has left, written again every half second; each time, the owner of what runs
/// out may end it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vesk {

class Label;

class TimeLeftView : public Component {
 public:
  void Describe(Fields& f) override;

 protected:
  virtual std::string TimeLeft() = 0;
  virtual void EndIfOver() = 0;

 private:
  void Started() override;
  void Step() override;

  Ref<Label> _text;
  float _sinceWritten = 0;
};

}  // namespace vesk
