/// The kinds by which packs and permanent products are known. The numbers never change.
#pragma once

#include "engine/assets/Fields.h"

namespace vesk {

// Each number is written out, so a kind can be inserted without shifting the others. Related kinds
// need not be neighbours: `GEM_PACK_3` is 2 but `GEM_PACK_4` is 47, so a range of numbers does not
// pick out the gem packs.
enum class IAPItemConsumableKind {
  GEM_PACK_1 = 0,
  GEM_PACK_2 = 1,
  GEM_PACK_3 = 2,
  EVENT_BOOST_1 = 3,
  EVENT_BOOST_2 = 4,
  ONE_TIME_PACK = 5,
  SEASON_PASS_1 = 6,
  STORY_UP_PACK1 = 20,
  STORY_UP_PACK2 = 21,
  ENDLESS_OFFER_1 = 31,
  ENDLESS_OFFER_2 = 32,
  ENDLESS_OFFER_3 = 33,
  ENDLESS_OFFER_4 = 34,
  AD_SKIP_TICKET_1 = 41,
  AD_SKIP_TICKET_2 = 42,
  AD_SKIP_TICKET_3 = 43,
  AD_SKIP_TICKET_4 = 44,
  AD_SKIP_TICKET_5 = 45,
  AD_SKIP_TICKET_6 = 46,
  GEM_PACK_4 = 47,
  GEM_PACK_5 = 48,
  GEM_PACK_6 = 49,
  CHAPTER_PACK = 51,
  BUNDLE_GEM_ADSKIP_1 = 61,
  BUNDLE_GEM_ADSKIP_2 = 62,
  BUNDLE_GEM_ADSKIP_3 = 63,
  STORY_PACK_1 = 64,
  STORY_PACK_2 = 65,
  STORY_PACK_3 = 66,
  STORY_PACK_4 = 67,
  STORY_PACK_5 = 68,
  STORY_PACK_OTHERS = 69,
  BONUS_CASH = 70,
  BONUS_PRODUCT = 71,
};

// Numbered apart from the consumables: 1 is `NO_AD` here and `GEM_PACK_2` there.
enum class IAPItemNonConsumableKind { PERMANENT_SPEED_UP = 0, NO_AD = 1 };

EnumNames NamesOf(IAPItemConsumableKind);
EnumNames NamesOf(IAPItemNonConsumableKind);

}  // namespace vesk
