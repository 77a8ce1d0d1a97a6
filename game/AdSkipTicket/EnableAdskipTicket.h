/// Keeps what belongs to ad-skip tickets out of sight until enough battles have been started.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class EnableAdskipTicket : public Component {
 public:
  static bool IsActive();

  void Describe(Fields& f) override;

 private:
  void Enabled() override;

  Ref<Node> _obj;
  std::vector<Ref<Node>> _objs;
};

}  // namespace vesk
