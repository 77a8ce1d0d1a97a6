/// Carries out what a signed-in player answered, in the save notice, to a fall back on the spare copy of a damaged
/// save: a restore from the cloud, or a full push that makes the spare copy the cloud's too.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class SaveNotice;

class SpareCopyAnswer : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Woke() override;
  void Restore();
  void PlayOn();

  Ref<SaveNotice> _notice;
};

}  // namespace vesk
