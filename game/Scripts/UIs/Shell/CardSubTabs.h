/// The card screen's sub-tabs, for the views and pop-ups that lie below the screens: which of them the story has
/// opened, and the one that the screen opens on. The card screen answers.
#pragma once

namespace vesk {

class CardSubTabs {
 public:
  static constexpr int kCardsTab = 0;
  static constexpr int kSkillsTab = 1;
  static constexpr int kRunesTab = 2;
  static constexpr int kHeroesTab = 3;

  /// The screen behind the footer's card tab; null where the scene has none.
  static CardSubTabs* Find();

  /// The screen opens on this sub-tab from now on.
  virtual void ChangeTab(int id) = 0;
  /// Open by the classic story and rank, and built.
  virtual bool IsTabOpen(int tab) const = 0;

 protected:
  ~CardSubTabs() = default;
};

}  // namespace vesk
