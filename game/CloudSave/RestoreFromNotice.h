/// Starts the restore that a signed-in player chose, in the save notice, over the spare copy of a damaged save.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class SaveNotice;

class RestoreFromNotice : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;
  void Restore();

  Ref<SaveNotice> _notice;
};

}  // namespace vesk
