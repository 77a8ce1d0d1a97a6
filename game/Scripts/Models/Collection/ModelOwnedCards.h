/// The cards that the player has drawn.
#pragma once

#include <vector>

#include "framework/Architecture/Models/SaveModel.h"
#include "game/Scripts/Models/Collection/CopyLevel.h"

namespace vesk {

struct OwnedCardData : CopyLevel<OwnedCardData> {
  explicit OwnedCardData(int id = 0) : ID(id) {}
  void Describe(Fields& f);

  /// 2, 3, 3, 4, 5 and so on.
  int NeedCountForLvUp() const { return Lv < 2 ? Lv + 2 : Lv + 1; }

  int ID;
};

/// Cards that the table lacks stay, and give nothing. A level or a count of copies that no draw could give counts as
/// damage.
struct OwnedCardListData {
  void Describe(Fields& f);

  OrderedMap<int, OwnedCardData> OwnedCards;
};

class ModelOwnedCards : public SaveModel<OwnedCardListData> {
 public:
  ModelOwnedCards() : SaveModel("OwnedCards") {}

  void Load() override;
  void Save() override;
  void CloudCheck() override;
  void CloudLoad() override;
  void CloudSave() override;

  /// The scripted first draws that are still to come, next first.
  std::vector<int> InitGachaList;
};

}  // namespace vesk
