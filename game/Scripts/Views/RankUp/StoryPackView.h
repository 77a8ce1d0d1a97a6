/// Shows the pack of the story that is being played.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

class BundlePackViewPresenter;
class Image;
class Label;

class StoryPackView : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;

  Ref<Label> _title;
  Ref<Image> _icon;
  /// By story.
  std::vector<IAPItemConsumableKind> _storyPacks;
  IAPItemConsumableKind _storyPackOthers = IAPItemConsumableKind::STORY_PACK_OTHERS;
  Ref<BundlePackViewPresenter> _storyPackViewPresenter;
};

}  // namespace vesk
