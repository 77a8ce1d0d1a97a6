/// Covers a feature with a lock until the classic story reaches the number that `GameConstant::DataDic` gives for it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class Label;

class LockStory : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;

  Ref<Node> _lockObj;
  Ref<Label> _lockText;
  std::string _lockStoryKey;
  /// Shown only once the lock is gone.
  std::vector<Ref<Node>> _hideObjects;
};

}  // namespace vesk
