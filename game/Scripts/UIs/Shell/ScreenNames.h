/// The five home screens: their names on the event bus, and their places in the footer and the screen manager.
#pragma once

#include <string_view>

namespace vesk {

struct ScreenNames {
  static constexpr std::string_view Dungeon = "Dungeon";
  static constexpr std::string_view Upgrade = "Upgrade";
  static constexpr std::string_view Battle = "Battle";
  static constexpr std::string_view Card = "Card";
  static constexpr std::string_view Shop = "Shop";
};

struct FooterTab {
  static constexpr int kDungeon = 0;
  static constexpr int kUpgrade = 1;
  static constexpr int kBattle = 2;
  static constexpr int kCard = 3;
  static constexpr int kShop = 4;
};

}  // namespace vesk
