/*
 * Pairs the kinds of packs and permanent products with their names, in one table for each enum.
 * The unnamed parameter only selects the overload, so any value of an enum asks for its whole
 * table. Each name is spelled exactly like its enumerator.
 */
#include "game/Scripts/MasterDatas/Packs/PackKinds.h"

namespace vesk {

// Nothing ties this table to the enum, so a kind added in the header compiles without a name until
// it is listed here too. The order of the rows does not affect the pairing, because each row
// carries its own value.
EnumNames NamesOf(IAPItemConsumableKind) {
  using enum IAPItemConsumableKind;
  return {
      {"GEM_PACK_1", GEM_PACK_1},
      {"GEM_PACK_2", GEM_PACK_2},
      {"GEM_PACK_3", GEM_PACK_3},
      {"EVENT_BOOST_1", EVENT_BOOST_1},
      {"EVENT_BOOST_2", EVENT_BOOST_2},
      {"ONE_TIME_PACK", ONE_TIME_PACK},
      {"SEASON_PASS_1", SEASON_PASS_1},
      {"STORY_UP_PACK1", STORY_UP_PACK1},
      {"STORY_UP_PACK2", STORY_UP_PACK2},
      {"ENDLESS_OFFER_1", ENDLESS_OFFER_1},
      {"ENDLESS_OFFER_2", ENDLESS_OFFER_2},
      {"ENDLESS_OFFER_3", ENDLESS_OFFER_3},
      {"ENDLESS_OFFER_4", ENDLESS_OFFER_4},
      {"AD_SKIP_TICKET_1", AD_SKIP_TICKET_1},
      {"AD_SKIP_TICKET_2", AD_SKIP_TICKET_2},
      {"AD_SKIP_TICKET_3", AD_SKIP_TICKET_3},
      {"AD_SKIP_TICKET_4", AD_SKIP_TICKET_4},
      {"AD_SKIP_TICKET_5", AD_SKIP_TICKET_5},
      {"AD_SKIP_TICKET_6", AD_SKIP_TICKET_6},
      {"GEM_PACK_4", GEM_PACK_4},
      {"GEM_PACK_5", GEM_PACK_5},
      {"GEM_PACK_6", GEM_PACK_6},
      {"CHAPTER_PACK", CHAPTER_PACK},
      {"BUNDLE_GEM_ADSKIP_1", BUNDLE_GEM_ADSKIP_1},
      {"BUNDLE_GEM_ADSKIP_2", BUNDLE_GEM_ADSKIP_2},
      {"BUNDLE_GEM_ADSKIP_3", BUNDLE_GEM_ADSKIP_3},
      {"STORY_PACK_1", STORY_PACK_1},
      {"STORY_PACK_2", STORY_PACK_2},
      {"STORY_PACK_3", STORY_PACK_3},
      {"STORY_PACK_4", STORY_PACK_4},
      {"STORY_PACK_5", STORY_PACK_5},
      {"STORY_PACK_OTHERS", STORY_PACK_OTHERS},
      {"BONUS_CASH", BONUS_CASH},
      {"BONUS_PRODUCT", BONUS_PRODUCT},
  };
}

EnumNames NamesOf(IAPItemNonConsumableKind) {
  using enum IAPItemNonConsumableKind;
  // `using enum` is local to each function, which keeps the short enumerator names out of the
  // namespace.
  return {{"PERMANENT_SPEED_UP", PERMANENT_SPEED_UP}, {"NO_AD", NO_AD}};
}

}  // namespace vesk
