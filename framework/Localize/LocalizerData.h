/// Holds the texts' asset in a scene, and lets the L key step through the languages.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class LocalizeDataAsset;

class LocalizerData : public Component {
 public:
  /// Makes one where the scene has none.
  static LocalizerData& Instance();

  LocalizeDataAsset& Data();

 private:
  void Woke() override;

  Ref<LocalizeDataAsset> _data;
};

}  // namespace vesk
