#include "tools/playtest/bots/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "framework/Architecture/Flow/PopUp/PopUpKey.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Ads/ButtonAdResult.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/MasterDatas/Cards/CardListInfo.h"
#include "game/Scripts/MasterDatas/Heroes/HeroListInfo.h"
#include "game/Scripts/MasterDatas/Missions/HeroMissionDataList.h"
#include "game/Scripts/MasterDatas/Skills/RuneListInfo.h"
#include "game/Scripts/MasterDatas/Skills/SkillListInfo.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/Models/Progress/TutorialBattleFlag.h"
#include "game/Scripts/Views/Skills/OwnedSkillListManager.h"
#include "game/Scripts/Views/Upgrades/DeckUpgradeManager.h"
#include "game/SeasonPass/ModelSeasonPass.h"
#include "game/Tutorial/TutorialManager.h"
#include "tools/playtest/PlayError.h"

namespace vesk {
namespace {

/// How often the player looks at the screen.
constexpr double kGlanceSeconds = 0.25;
/// The season pass counts up the keys and the levels that were earned since it was last open, a second each.
constexpr double kSeasonPassCountSeconds = 2.5;
constexpr double kLongestBattleSeconds = 600;
/// A battle whose front has held this long, in the battle's own seconds, is one that a plain player gives up on: it
/// retires, and buys what the coins allow before the next try.
constexpr double kHopelessSeconds = 300;
/// The longest that an ad break keeps the screen, its countdown and its way out included.
constexpr double kAdBreakSeconds = 10;
constexpr int kBattlesWorthSaving = 2;
/// The share of a goal's price that a player who saves for it spends without a thought.
constexpr double kSmallChange = 0.01;

constexpr std::string_view kSpawnButtons[] = {"spawn-0", "spawn-1", "spawn-2"};
constexpr std::string_view kUnlockButtons[] = {"unlock-0/buy", "unlock-1/buy", "unlock-2/buy"};
constexpr int kRangedKind = 1;
/// Draws or levels after one battle, at most: more would be a shopping spree, not a look between battles.
constexpr int kMostDrawsAtOnce = 10;
/// How often the player swipes the rune board before giving up on finding a rune.
constexpr int kRuneBoardSwipes = 12;
/// A swipe down the rune board, in pixels, which brings the rows above into sight.
constexpr Vec2 kRuneBoardSwipe{0, 220};
constexpr std::string_view kSlotButtons[] = {"slot-weapon", "slot-weapon2",  "slot-armor",
                                             "slot-helmet", "slot-necklace", "slot-ring"};
constexpr EquipmentSlot kSlots[] = {EquipmentSlot::Weapon, EquipmentSlot::Weapon2,  EquipmentSlot::Armor,
                                    EquipmentSlot::Helmet, EquipmentSlot::Necklace, EquipmentSlot::Ring};
constexpr std::string_view kSkillButtons[] = {"skill-0", "skill-1", "skill-2"};
/// A skill is worth its one use once this many enemies are on the road.
constexpr int kEnemiesWorthASkill = 3;
/// Pixels that scroll the skill list by about a row of tiles.
constexpr float kSkillRowPixels = 300;

// The player acts only by taps. What it would read off the screen, it takes from the models and tables.

const LevelOfStageData& Stage() { return GetModel<ModelLevelOfStage>().Data; }
const PlayerDeckData& Deck() { return GetModel<ModelPlayerDeck>().Data; }
double Cash() { return GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Cash); }
const DeckListInfo& Ranks() { return *GetData<StoryListInfo>().GetStoryInfo(Stage().Timeline).DeckList; }
const UpgradeParameterInfo& PricesAt(int rank) { return *Ranks().GetDeckInfo(rank).UpgradeParameterInfo; }

/// The price of what is worth saving for: the next rank once its soldiers are the enemy, or else the next soldier.
std::optional<double> Goal() {
  const int rank = Deck().SoldierGrade;
  if (Stage().Battle > rank && Ranks().HasDeck(rank + 1)) return PricesAt(rank + 1).EvolutionCost;
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    if (Deck().IsSoldierUnlocked(kind)) continue;
    return DeckUpgradeManager::AdjustCost(PricesAt(rank).UnlockSoldierCostList[kind], kind);
  }
  return std::nullopt;
}

double RunePotions() { return GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::RunePotion); }

/// The lowest rune on the board that is open and can still grow: a player reads the board from the bottom.
std::optional<int> NextRune() {
  const RuneProgressData& runes = GetModel<ModelRuneProgress>().Data;
  const RuneListInfo& board = GetData<RuneListInfo>();
  for (const RuneLineInfo& row : board.RuneLines) {
    for (const int id : row.IDs) {
      const RuneInfo* rune = board.GetRuneInfo(id);
      if (rune && runes.IsUnlocked(id) && runes.GetLevel(id) < rune->Rune->MaxLevel) return id;
    }
  }
  return std::nullopt;
}

struct Offer {
  std::string_view button;
  double price;
};

Offer CheapestLevel() {
  const UpgradeParameterInfo& prices = PricesAt(Deck().SoldierGrade);
  const double castle = prices.UpgradeCostOfCastleHP.GetCost(Deck().LvOfCastleHP);
  const double energy = prices.UpgradeCostOfEnergyChargeSpeed.GetCost(Deck().LvOfEnergyChargeSpeed);
  return castle < energy ? Offer{"castle-level/buy", castle} : Offer{"energy-level/buy", energy};
}

bool IsFighting() { return BattleManager::Instance()->IsPlaying(); }

double Gems() { return GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem); }

/// A card whose copies already buy its next level, as its tile's sign says.
bool CanLevel(int id) {
  const OwnedCardData* owned = GetModel<ModelOwnedCards>().Data.OwnedCards.Find(id);
  return owned && owned->Lv < CardInfo::MaxLevel && owned->GetUpAfterLv() > owned->Lv;
}

std::optional<int> CardToLevel() {
  for (const auto& [id, owned] : GetModel<ModelOwnedCards>().Data.OwnedCards) {
    if (CanLevel(id)) return id;
  }
  return std::nullopt;
}

bool CanLevelACard() { return CardToLevel().has_value(); }
OwnedHeroData& Heroes() { return GetModel<ModelOwnedHero>().Data; }
double Potions() { return GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Potion); }

bool HasHeroToDraw() {
  return std::ranges::any_of(GetData<HeroListInfo>().Items,
                             [](const Ref<HeroInfo>& hero) { return !Heroes().Heroes.Contains(hero->ID()); });
}

/// What the hero's card says it brings: its damage and its health, one as much as the other.
float Strength(const OwnedHero& hero) { return hero.DamageRate() * hero.HPRate(); }

/// The piece that gives the most at its level, which is what its profile says.
std::optional<OwnedEquipment> BestPiece(EquipmentSlot slot) {
  std::optional<OwnedEquipment> best;
  for (const OwnedEquipment& item : Heroes().GetSlotEquipmentData(slot)) {
    if (!best || item.Value() > best->Value()) best = item;
  }
  return best;
}

/// The best piece of the slot can be levelled, or is not the one worn.
bool SlotWantsALook(EquipmentSlot slot) {
  const std::optional<OwnedEquipment> best = BestPiece(slot);
  return best && (best->CanLvUp() || !best->Data().IsEquipped);
}

const OwnedSkillListData& Skills() { return GetModel<ModelOwnedSkills>().Data; }

/// Once the hero tab opens, a player saves the potions for a first hero of its own rather than spend them on skills.
bool SavesForAHero() {
  return ModelLevelOfStage::IsUnlockHero() && HasHeroToDraw() && Heroes().GetHeroDataList().size() < 2;
}

bool CanDrawSkill() { return !SavesForAHero() && Potions() >= GameConstant::Get().NeedPotionToBuySkill; }

bool HasFreeSlot() {
  return std::ssize(Skills().Equipped) < OwnedSkillListManager::SlotCount() &&
         Skills().Owneds.size() > Skills().Equipped.size();
}

/// An owned skill whose copies buy its next level, as its tile's sign says.
std::optional<int> SkillToLevel() {
  for (const auto& [id, owned] : Skills().Owneds) {
    if (owned.Lv < SkillInfo::MaxLevel && owned.CanLvUp() && GetData<SkillListInfo>().GetSkillInfo(id)) return id;
  }
  return std::nullopt;
}

int Standing(const SoldierList& side) {
  return static_cast<int>(
      std::ranges::count_if(side, [](const Ref<Soldier>& soldier) { return soldier && !soldier->IsKilled(); }));
}

/// Ends a wait that has gone on for too long.
class Patience {
 public:
  Patience(double seconds, std::string_view awaited) : _end(Time::RealNow() + seconds), _awaited(awaited) {}

  void Check() const {
    if (Time::RealNow() > _end) throw PlayError("autoplay waited in vain for " + _awaited);
  }

 private:
  double _end;
  std::string _awaited;
};

}  // namespace

AutoPlayer::AutoPlayer(PlaySession& session)
    : _session(session), _player(session), _whim(session.Options().seed ^ static_cast<std::uint64_t>(Time::Frame())) {}

int AutoPlayer::Story() { return Stage().Timeline + 1; }

void AutoPlayer::GetReady() {
  for (const Patience patience(Player::kPatienceSeconds, "the battle button"); !_player.IsReady("battle-button");) {
    patience.Check();
    if (AnswerPrompt() || TapIfReady("tab-battle")) continue;

    if (BattleManager::Instance() && IsFighting()) {
      BattleReport begunByAnother;
      Fight(begunByAnother, false);
      return GetReady();
    }
    // The first upgrade is a lesson that leaves only one thing to tap.
    if (!TapIfReady("energy-level/buy") && !TapIfReady("tab-upgrade")) _session.Wait(kGlanceSeconds);
  }
}

BattleReport AutoPlayer::PlayBattle() {
  GetReady();
  BattleReport report{.story = Story(),
                      .rank = Deck().SoldierGrade + 1,
                      .battle = Stage().CurrentBattle() + 1,
                      .tutorial = TutorialBattleFlag::IsRaised()};
  _player.Tap("battle-button");
  for (const Patience patience(Player::kPatienceSeconds, "the battle to begin"); !IsFighting(); _session.Frames()) {
    patience.Check();
  }

  Fight(report, report.tutorial);
  Claim(report);
  report.bought = Shop(report.coins);
  report.bought += CollectCards();
  report.bought += RaiseRunes();
  report.bought += LookAfterHeroes();
  RunHeroMissions();
  report.heroes = static_cast<int>(Heroes().GetHeroDataList().size());
  report.bought += CollectSkills();
  GetReady();
  ClaimSeasonPass();
  return report;
}

void AutoPlayer::Fight(BattleReport& report, bool tapWhateverLightsUp) {
  const double start = Time::Now();
  int wanted = ChooseSoldier(kRangedKind);
  for (const Patience patience(kLongestBattleSeconds, "the battle to end"); IsFighting();) {
    patience.Check();
    if (FollowPointer()) {
      _session.Wait(kGlanceSeconds);
    } else if (tapWhateverLightsUp) {
      for (const std::string_view button : kSpawnButtons) TapIfReady(button);
    } else if (TapIfReady(kSpawnButtons[wanted])) {
      wanted = ChooseSoldier(wanted);
    }
    // The hero goes out as soon as the button offers it.
    TapIfReady("hero");
    if (!tapWhateverLightsUp) UseSkills();
    if (!tapWhateverLightsUp && Time::Now() - start > kHopelessSeconds) Retire();
    WatchTheRoad(report);
  }
  report.seconds = Time::Now() - start;
}

void AutoPlayer::Retire() {
  if (!TapIfReady("retire")) return;
  for (const Patience patience(Player::kPatienceSeconds, "the retreat"); !TapIfReady("RETIRE/apply");) {
    patience.Check();
    _session.Frames();
  }
}

void AutoPlayer::WatchTheRoad(BattleReport& report) {
  // Frame by frame, so that no short-lived peak slips between two glances.
  const Ref<StageReferrence> stage = StageReferrence::Instance();
  for (const double end = Time::Now() + kGlanceSeconds; Time::Now() < end && IsFighting();) {
    _session.Frames();
    report.playerCrowd = std::max(report.playerCrowd, Standing(stage->PlayerList));
    report.enemyCrowd = std::max(report.enemyCrowd, Standing(stage->EnemyList));
  }
}

void AutoPlayer::UseSkills() {
  if (Standing(StageReferrence::Instance()->EnemyList) < kEnemiesWorthASkill) return;
  for (const std::string_view button : kSkillButtons) {
    if (TapIfReady(button)) return;
  }
}

int AutoPlayer::ChooseSoldier(int previous) {
  // Any that is unlocked, but an archer only behind somebody who can take a blow.
  std::vector<int> kinds = Deck().UnlockedSoldiers;
  if (previous == kRangedKind) std::erase(kinds, kRangedKind);
  return kinds.at(_whim.Range(0, static_cast<int>(kinds.size())));
}

void AutoPlayer::Claim(BattleReport& report) {
  const double before = Cash();
  bool sawResult = false;
  for (const Patience patience(Player::kPatienceSeconds, "the result");;) {
    patience.Check();
    const std::vector<std::string> open = _session.Look().OpenPopUps();
    const bool showsWin = std::ranges::count(open, PopUpKey::RESULT_WIN) > 0;
    const bool showsResult = showsWin || std::ranges::count(open, PopUpKey::RESULT_LOSE) > 0;
    report.won |= showsWin;
    sawResult |= showsResult;

    // A lost tutorial has no result; it is simply set up again.
    if (sawResult ? !showsResult : _player.IsReady("battle-button")) break;
    if (!AnswerPrompt()) _session.Wait(kGlanceSeconds);
  }
  report.coins = Cash() - before;
}

// When its badge says that something waits, it opens the pass and takes what the free track has, and buys nothing.
void AutoPlayer::ClaimSeasonPass() {
  // Its button shows from the story that unlocks it, so a plain player does not look for it before.
  if (!SeasonPassData::IsUnlock()) return;
  const Sight sight = _session.Look();
  const Node* badge = sight.Find("offers/season-pass/badge");
  if (!badge || !sight.IsVisible(*badge) || !TapIfReady("offers/season-pass")) return;
  for (const Patience patience(Player::kPatienceSeconds, "the season pass"); !_player.IsReady("SeasonPass/close");) {
    patience.Check();
    if (!TapIfReady("SeasonPassStart/close") && !TapIfReady("SeasonPassEnd/close")) _session.Wait(kGlanceSeconds);
  }
  // The keys earned since the last look are counted up first.
  _session.Wait(kSeasonPassCountSeconds);
  for (bool claimed = true; claimed;) {
    claimed = false;
    const Sight list = _session.Look();
    for (Node* claim : list.FindAll("free/claim")) {
      if (list.ReachOf(*claim) != Sight::Reach::Tappable) continue;
      _player.TapAt(list.CentreOf(*claim));
      claimed = true;
      break;
    }
  }
  ClearWayTo("battle-button");
}

int AutoPlayer::Shop(double income) {
  while (AnswerPrompt()) _session.Wait(kGlanceSeconds);
  // A daily mission's gems, which a tap takes only once the mission is done.
  TapIfReady("mission/claim");
  // A badge on the endless offer means a free step.
  if (_session.Look().Find("endless-offer/button/badge") && TapIfReady("endless-offer/button")) {
    _session.Wait(kGlanceSeconds);
    while (AnswerPrompt()) _session.Wait(kGlanceSeconds);
  }
  _session.Wait(1);
  // An ad break may follow the result by a moment, over the whole screen: a player sits it out, then goes on.
  for (double waited = 0; !_player.IsReady("tab-upgrade") && waited < kAdBreakSeconds; waited += kGlanceSeconds) {
    if (!AnswerPrompt()) _session.Wait(kGlanceSeconds);
  }
  TapIfReady("tab-upgrade");
  _session.Wait(kGlanceSeconds);
  if (!_session.Look().Find("subtab-upgrade")) return 0;
  return Advance() ? 1 : BuyUpgrades(income);
}

int AutoPlayer::RaiseRunes() {
  // The bottom row opens with the board's first look, so a board never looked at has runes to raise too.
  const bool isUnseen = GetModel<ModelRuneProgress>().Data._runeLevels.empty();
  if (RunePotions() < 1 || (!isUnseen && !NextRune())) return 0;
  while (AnswerPrompt()) _session.Wait(kGlanceSeconds);
  if (!TapIfReady("tab-card")) return 0;
  _session.Wait(kGlanceSeconds);
  OpenSubTab("subtab-runes");
  int raised = 0;
  for (std::optional<int> rune = NextRune(); rune && RunePotions() >= 1; rune = NextRune()) {
    const std::string path = "rune-" + std::to_string(*rune);
    for (int swipe = 0; swipe < kRuneBoardSwipes && !TapIfReady(path); ++swipe) {
      if (!_session.Look().Find("board/list")) return raised;
      _player.Drag("board/list", kRuneBoardSwipe);
    }
    _session.Wait(kGlanceSeconds);
    const bool isRaised = TapIfReady("RUNE_PROFILE/upgrade");
    raised += isRaised;
    TapIfReady("RUNE_PROFILE/close");
    if (!isRaised) break;
  }
  return raised;
}

bool AutoPlayer::Advance() {
  OpenSubTab("subtab-rank");
  // An event ranks up on a button of its own.
  if (!TapIfReady("next-story") && !TapIfReady("rank-up") && !TapIfReady("event-rank-up")) return false;
  _battlesSaved = 0;
  _session.Wait(1);
  ClearWayTo("tab-battle");
  return true;
}

int AutoPlayer::BuyUpgrades(double income) {
  OpenSubTab("subtab-upgrade");
  int bought = 0;
  for (const std::string_view button : kUnlockButtons) bought += TapIfReady(button);

  // What a few more battles like the last would pay for is worth the wait, but not for ever.
  const std::optional<double> goal = Goal();
  const bool isInReach = goal && Cash() + kBattlesWorthSaving * income >= *goal;
  const bool isSaving = isInReach && _battlesSaved < kBattlesWorthSaving;
  _battlesSaved = isSaving ? _battlesSaved + 1 : 0;

  const double limit = isSaving ? *goal * kSmallChange : Cash();
  while (CheapestLevel().price <= limit && TapIfReady(CheapestLevel().button)) ++bought;
  // During the lesson on the first upgrade, energy is all that can be tapped.
  while (!isSaving && TapIfReady("energy-level/buy")) ++bought;
  return bought;
}

int AutoPlayer::LookAfterHeroes() {
  if (!ModelLevelOfStage::IsUnlockHero()) return 0;
  const bool canDraw = HasHeroToDraw() && Potions() >= GameConstant::Get().HeroGachaCost;
  const bool wantsEquipment = std::ranges::any_of(kSlots, SlotWantsALook);
  if (!canDraw && !wantsEquipment) return 0;

  while (AnswerPrompt()) _session.Wait(kGlanceSeconds);
  if (!TapIfReady("tab-card")) return 0;
  _session.Wait(kGlanceSeconds);
  OpenSubTab("subtab-heroes");
  if (!_player.IsReady("open-heroes")) return 0;

  const int drawn = canDraw && DrawHero() ? 1 : 0;
  if (drawn > 0 || !Heroes().GetSelectedHeroFirst()) ChooseStrongestHero();
  const int levelled = EquipBestPieces();
  TapIfReady("tab-battle");
  return drawn + levelled;
}

namespace {

HeroMissionProgressDatas& HeroMissions() { return GetModel<ModelHeroMission>().Data; }

bool AreHeroMissionsOpen() {
  return GetModel<ModelLevelOfStage>().Data.Timeline + 1 >= GameConstant::Get().DataDic.At("UnlockHeroMission");
}

/// The heroes who neither fight nor are away.
std::vector<int> HeroesAtHome() {
  std::vector<int> ids;
  for (const OwnedHero& hero : Heroes().GetHeroDataList()) {
    if (!hero.Data().IsEquipped && !HeroMissions().IsGoingMission(hero.ID())) ids.push_back(hero.ID());
  }
  return ids;
}

bool HasMissionResult() {
  return std::ranges::any_of(HeroMissions().List,
                             [](const auto& entry) { return !entry.second.IsHide && entry.second.IsEnd(); });
}

}  // namespace

void AutoPlayer::RunHeroMissions() {
  if (!AreHeroMissionsOpen() || (!HasMissionResult() && HeroesAtHome().empty())) return;
  while (AnswerPrompt()) _session.Wait(kGlanceSeconds);
  if (!TapIfReady("tab-card")) return;
  _session.Wait(kGlanceSeconds);
  OpenSubTab("subtab-heroes");
  if (!TapWhenReady("missions/open") || !_player.IsReady("HERO_MISSION/close")) return;

  const HeroMissionDataList& table = GetData<HeroMissionDataList>();
  for (const HeroMissionData& mission : table.List) {
    const HeroMissionProgressData* record = HeroMissions().Get(mission.ID);
    if (!record || record->IsHide || !record->IsEnd()) continue;
    const std::string row = fmt::format("HERO_MISSION/mission-{}/go", mission.ID);
    TapWhenReady(row);
    // A card draw shows what it drew.
    if (TapWhenReady("GACHA_RESULT/close")) ClearWayTo("HERO_MISSION/close");
  }
  for (const HeroMissionData& mission : table.List) {
    const std::size_t free = HeroesAtHome().size();
    if (free == 0) break;
    if (HeroMissions().Get(mission.ID)) continue;
    const HeroMissionDifficultyData* terms = table.GetDifficultyData(mission.Difficulty);
    if (!terms || terms->SuccessRate <= 0) continue;
    const auto sure = static_cast<std::size_t>(std::ceil(100 / terms->SuccessRate));
    SendOnMission(mission.ID, static_cast<int>(std::min(free, sure)));
  }
  ClearWayTo("tab-battle");
  TapIfReady("tab-battle");
}

void AutoPlayer::SendOnMission(int missionID, int heroes) {
  if (!TapWhenReady(fmt::format("HERO_MISSION/mission-{}/go", missionID))) return;
  if (!_player.IsReady("HeroMissionInfo/go")) TapWhenReady("HeroMissionInfo/go");
  const std::vector<int> home = HeroesAtHome();
  for (int i = 0; i < heroes && i < static_cast<int>(home.size()); ++i) {
    TapWhenReady(fmt::format("HeroMissionInfo/hero-{}", home[i]));
  }
  TapWhenReady("HeroMissionInfo/go");
  ClearWayTo("HERO_MISSION/close");
}

bool AutoPlayer::DrawHero() {
  if (!TapWhenReady("open-heroes") || !TapWhenReady("HERO_LIST/draw")) return false;
  const bool isDrawn = TapWhenReady("HERO_GACHA_RESULT/close");
  ClearWayTo("open-heroes");
  return isDrawn;
}

void AutoPlayer::ChooseStrongestHero() {
  const std::vector<OwnedHero> heroes = Heroes().GetHeroDataList();
  const auto strongest = std::ranges::max_element(heroes, {}, Strength);
  if (strongest == heroes.end() || strongest->Data().IsEquipped) return;
  if (TapWhenReady("open-heroes") && TapWhenReady(fmt::format("HERO_LIST/hero-{}", strongest->ID()))) {
    TapWhenReady("HERO_EQUIP/choose");
  }
  ClearWayTo("open-heroes");
}

int AutoPlayer::EquipBestPieces() {
  int levelled = 0;
  for (std::size_t i = 0; i < std::size(kSlots); ++i) {
    if (!SlotWantsALook(kSlots[i])) continue;
    if (!TapWhenReady(kSlotButtons[i])) continue;
    const std::optional<OwnedEquipment> best = BestPiece(kSlots[i]);
    if (best && TapWhenReady(fmt::format("EQUIPMENT_LIST/item-{}", best->ID()))) {
      while (BestPiece(kSlots[i])->CanLvUp() && TapWhenReady("EQUIPMENT_PROFILE/upgrade")) ++levelled;
      TapIfReady("EQUIPMENT_PROFILE/equip");
    }
    ClearWayTo("open-heroes");
  }
  return levelled;
}

bool AutoPlayer::TapWhenReady(std::string_view path) {
  for (double waited = 0; waited < 1; waited += kGlanceSeconds) {
    if (TapIfReady(path)) {
      _session.Wait(kGlanceSeconds);
      return true;
    }
    _session.Wait(kGlanceSeconds);
  }
  return false;
}

void AutoPlayer::ClearWayTo(std::string_view path) {
  for (const Patience patience(Player::kPatienceSeconds, path); !_player.IsReady(path);) {
    patience.Check();
    if (!AnswerPrompt()) _session.Wait(kGlanceSeconds);
  }
}

bool AutoPlayer::AnswerPrompt() {
  if (TapIfReady("consent/ok") || TapIfReady("opening/skip")) return true;
  // The login bonus has no way out but its claim, and the endless offer's free steps are taken before it is left.
  if (TapIfReady("LOGUIN_BONUS/claim") || TapIfReady("ENDLESS_OFFER/step-0/take")) return true;

  const Sight sight = _session.Look();
  for (Node* close : sight.FindAll("close")) {
    if (sight.ReachOf(*close) != Sight::Reach::Tappable) continue;
    _player.TapAt(sight.CentreOf(*close));
    return true;
  }
  // The first doubling is free, and until it is taken the result has no other way out.
  return (ButtonAdResult::IsFirst() && TapIfReady("double")) || FollowPointer();
}

bool AutoPlayer::FollowPointer() {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  if (!tutorial) return false;
  const Sight sight = _session.Look();
  for (const Ref<Node>& target : tutorial->CurrentTargets()) {
    if (!target || sight.ReachOf(*target) != Sight::Reach::Tappable) continue;
    _player.TapAt(sight.CentreOf(*target));
    return true;
  }
  return false;
}

void AutoPlayer::OpenSubTab(std::string_view name) {
  if (TapIfReady(name)) _session.Wait(kGlanceSeconds);
}

bool AutoPlayer::TapIfReady(std::string_view path) {
  const Sight sight = _session.Look();
  Node* node = sight.Find(path);
  if (!node || sight.ReachOf(*node) != Sight::Reach::Tappable) return false;
  _player.TapAt(sight.CentreOf(*node));
  return true;
}

int AutoPlayer::CollectCards() {
  const GameConstant& tuning = GameConstant::Get();
  if (Gems() < tuning.NeedGemToBuyCard && !CanLevelACard()) return 0;
  while (AnswerPrompt()) _session.Wait(kGlanceSeconds);
  if (!TapIfReady("tab-card")) return 0;
  _session.Wait(kGlanceSeconds);
  OpenSubTab("subtab-cards");
  int bought = 0;
  // Gems go on cards, ten at a time where they reach.
  for (int draws = 0; draws < kMostDrawsAtOnce; ++draws) {
    const bool isTen = Gems() >= tuning.NeedGemToBuyCard10;
    if (!isTen && Gems() < tuning.NeedGemToBuyCard) break;
    if (!TapIfReady(isTen ? "draw-10" : "draw-1")) break;
    ++bought;
    for (const Patience patience(Player::kPatienceSeconds, "the cards' reveal");
         !_player.IsReady("GACHA_RESULT/close");) {
      patience.Check();
      _session.Wait(kGlanceSeconds);
    }
    _player.Tap("GACHA_RESULT/close");
    _session.Wait(kGlanceSeconds);
  }
  // Every card whose copies buy a level is raised.
  for (int levels = 0; levels < kMostDrawsAtOnce && CanLevelACard(); ++levels) {
    const std::optional<int> card = CardToLevel();
    if (!card || !TapIfReady(fmt::format("card-{}", *card))) break;
    for (const Patience patience(Player::kPatienceSeconds, "the card's profile");
         !_player.IsReady("CARD_PROFILE/upgrade");) {
      patience.Check();
      _session.Wait(kGlanceSeconds);
    }
    while (CanLevel(*card) && TapIfReady("CARD_PROFILE/upgrade")) {
      ++bought;
      _session.Wait(kGlanceSeconds);
    }
    ClearWayTo("tab-battle");
  }
  TapIfReady("tab-battle");
  return bought;
}

int AutoPlayer::CollectSkills() {
  if (!ModelLevelOfStage::IsUnlockSkill() || !(CanDrawSkill() || HasFreeSlot() || SkillToLevel())) return 0;
  while (AnswerPrompt()) _session.Wait(kGlanceSeconds);
  if (!TapIfReady("tab-card")) return 0;
  _session.Wait(kGlanceSeconds);
  OpenSubTab("subtab-skills");
  int bought = 0;
  for (int draws = 0;
       draws < kMostDrawsAtOnce && CanDrawSkill() && (TapIfReady("skill-draw-10") || TapIfReady("skill-draw-1"));
       ++draws) {
    ++bought;
    for (const Patience patience(Player::kPatienceSeconds, "the skills' reveal");
         !_player.IsReady("GACHA_RESULT_SKILL/close");) {
      patience.Check();
      _session.Wait(kGlanceSeconds);
    }
    _player.Tap("GACHA_RESULT_SKILL/close");
    _session.Wait(kGlanceSeconds);
  }
  for (int levels = 0; levels < kMostDrawsAtOnce; ++levels) {
    const std::optional<int> skill = SkillToLevel();
    if (!skill || !TapSkillTile(*skill)) break;
    _session.Wait(kGlanceSeconds);
    while (TapIfReady("SKILL_PROFILE/upgrade")) ++bought;
    ClearWayTo("tab-battle");
  }
  // The player takes the first skill that it has not yet taken.
  for (const auto& [id, owned] : Skills().Owneds) {
    if (!HasFreeSlot()) break;
    if (std::ranges::count(Skills().Equipped, id) > 0 || !TapSkillTile(id)) continue;
    _session.Wait(kGlanceSeconds);
    TapIfReady("SKILL_PROFILE/equip");
    ClearWayTo("tab-battle");
  }
  TapIfReady("tab-battle");
  return bought;
}

bool AutoPlayer::TapSkillTile(int id) {
  const std::string tile = fmt::format("content/skill-{}", id);
  // The list shows a row or two: the player scrolls down, and back up, to find the tile.
  for (const float scroll : {0.0F, -kSkillRowPixels, 2 * kSkillRowPixels}) {
    if (scroll != 0) _player.Drag("skill-collection/list", {0, scroll});
    if (TapIfReady(tile)) return true;
  }
  return false;
}

}  // namespace vesk
