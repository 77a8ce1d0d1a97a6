#include "game/Scripts/Models/Collection/ModelOwnedCards.h"

namespace vesk {
namespace {

constexpr char kInitGachaKey[] = "InitGachaCards";

}  // namespace

void OwnedCardData::Describe(Fields& f) {
  f("ID", ID);
  CopyLevel::Describe(f);
}

void ModelOwnedCards::Load() {
  SaveModel::Load();
  LoadRecord(kInitGachaKey, InitGachaList);
}

void ModelOwnedCards::Save() {
  SaveModel::Save();
  if (IsLoaded()) CloudData::Instance().Save(kInitGachaKey, InitGachaList);
}

void ModelOwnedCards::CloudCheck() {
  SaveModel::CloudCheck();
  CheckCloudRecord<std::vector<int>>(kInitGachaKey);
}

void ModelOwnedCards::CloudLoad() {
  SaveModel::CloudLoad();
  LoadCloudRecord(kInitGachaKey, InitGachaList);
}

void ModelOwnedCards::CloudSave() {
  SaveModel::CloudSave();
  CloudData::Instance().SaveCloud(kInitGachaKey, InitGachaList);
}

}  // namespace vesk
