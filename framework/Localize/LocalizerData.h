/// Holds the texts' asset in a scene, and lets the L key step through the languages.
#pragma once

#include "framework/Architecture/SelfMadeInstance.h"

namespace vesk {

class LocalizeDataAsset;

class LocalizerData : public SelfMadeInstance<LocalizerData> {
 public:
  LocalizeDataAsset& Data();

 private:
  void Woke() override;
  void Step() override;

  Ref<LocalizeDataAsset> _data;
};

}  // namespace vesk
