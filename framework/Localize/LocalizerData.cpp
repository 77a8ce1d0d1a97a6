#include "framework/Localize/LocalizerData.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/Localize/LocalizeDataAsset.h"
#include "framework/Localize/Localizer.h"

namespace vesk {
namespace {

struct Recorded {
  Ref<LocalizerData> instance;
};

}  // namespace

LocalizerData& LocalizerData::Instance() {
  Ref<LocalizerData>& instance = PerRun<Recorded>().instance;
  if (!instance) instance = World::Get().FindFirst<LocalizerData>();
  if (!instance) instance = World::Get().Root().AddChild("LocalizerData").Add<LocalizerData>();
  return *instance;
}

LocalizeDataAsset& LocalizerData::Data() {
  if (!_data) _data = LocalizeDataAsset::Load();
  return *_data;
}

void LocalizerData::Woke() {
  Ref<LocalizerData>& instance = PerRun<Recorded>().instance;
  if (instance && instance != this) return Destroy();
  instance = this;
  LogInfo(Format("LocalizerData Awake LangKind{0}", Localizer::LangKind()));
}

}  // namespace vesk
