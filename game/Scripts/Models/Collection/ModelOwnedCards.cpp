/*
 * Keeps two records for the cards, the owned list through SaveModel and the scripted first draws
 * under a key of their own. Each override runs the base step first and then repeats it for the
 * second record, so both go through the same local and cloud steps.
 */
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"

#include <algorithm>

#include "game/Scripts/MasterDatas/Cards/CardListInfo.h"

namespace vesk {
namespace {

constexpr char kInitGachaKey[] = "InitGachaCards";

}  // namespace

void OwnedCardData::Describe(Fields& f) {
  f("ID", ID);
  CopyLevel::Describe(f);
  CheckLevel(f, CardInfo::MaxLevel);
}

void OwnedCardListData::Describe(Fields& f) {
  f("OwnedCards", OwnedCards);
  f.Check(std::ranges::all_of(OwnedCards, [](const auto& entry) { return entry.first == entry.second.ID; }),
          "a card is kept under its own id");
}

void ModelOwnedCards::Load() {
  SaveModel::Load();
  LoadRecord(kInitGachaKey, InitGachaList);
}

void ModelOwnedCards::Save() {
  SaveModel::Save();
  // Before loading, the list in memory may still be empty, and writing it would replace the stored
  // draws.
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
