/*
 * Draws cards, counts them into the player's collection and shows the result. Each successful draw
 * ends in CreateDrawCardData, which adds the copy, moves the draw level and raises OnDrawCard, all
 * in memory. Saving is a separate step: SaveDraw is handed to ShowDraw for free draws and to
 * DrawPaid for paid ones. The scripted list is used up before any rarity is rolled. The
 * component's two buttons both go through PaidDraw, and SetGachaLv redraws the level and the
 * arrows.
 */
#include "game/Scripts/Progression/Cards/CardGachaManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DoubleExtentions.h"
#include "framework/Util/ShuffleExtensions.h"
#include "game/Scripts/MasterDatas/Cards/CardGachaInfo.h"
#include "game/Scripts/Models/Collection/ModelLevelOfGacha.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Progression/PaidDraw.h"
#include "game/Scripts/UIs/Widgets/LockNotice.h"

namespace vesk {
namespace {

// Splits a code into rarity and place by quotient and remainder: 203 is place 3 of rarity 2,
// counted from 0.
constexpr int kIdsPerRarity = 100;
constexpr int kTenDraw = 10;

DrawSignals<CardData>& Signals() { return DrawSignalsOf<CardData>(); }

ModelOwnedCards& Cards() { return GetModel<ModelOwnedCards>(); }
LevelOfGachaData& DrawLevel() { return GetModel<ModelLevelOfGacha>().Data; }
double Gems() { return GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Gem); }

/// Levels that the pending copies would already buy count as reached.
bool IsMaxed(const OwnedCardData& owned) {
  // Without the second test, a card whose waiting copies already reach the last level would go on
  // taking draws.
  return owned.Lv >= CardInfo::MaxLevel || owned.GetUpAfterLv() >= CardInfo::MaxLevel;
}

// A card that the player does not own yet has no entry and can always grow.
bool CanGrow(const CardInfo& card) {
  const OwnedCardData* owned = Cards().Data.OwnedCards.Find(card.ID);
  return !owned || !IsMaxed(*owned);
}

// A rarity outside the table, such as the -1 of the ordinary draws, asks for a roll with the odds
// of the current draw level. With no odds at all the answer is rarity 0.
int ChooseRarity(int requested) {
  const CardGachaInfo& odds = GetData<CardGachaInfo>();
  if (requested >= 0 && requested < std::ssize(odds.RarityRates)) return requested;
  return odds.RarityRates.empty() ? 0 : odds.RandomRarity(DrawLevel().Lv);
}

/// A scripted code is a rarity and a place among its cards; the place wraps, as the rarity does.
const CardInfo* CardOfCode(int code, const std::vector<std::vector<const CardInfo*>>& groups) {
  if (groups.empty()) return nullptr;
  // With 4 groups, code 512 falls in group 5 % 4 = 1, and with 5 cards there it takes place 12 % 5
  // = 2.
  const auto& group = groups[static_cast<std::size_t>(code / kIdsPerRarity) % groups.size()];
  if (group.empty()) return nullptr;
  return group[static_cast<std::size_t>(code % kIdsPerRarity) % group.size()];
}

// The scripted first draws are fixed in kind but not in card: each rarity's cards are shuffled first.
void BuildInitGachaList() {
  const CardListInfo& list = GetData<CardListInfo>();
  std::vector<std::vector<const CardInfo*>> groups;
  for (int rarity = 0; rarity < std::ssize(list.CardInfosWithRarity); ++rarity) {
    std::vector<const CardInfo*> shuffled;
    for (const Ref<CardInfo>& card : list.GetRaritiesOf(rarity)) shuffled.push_back(&*card);
    // Each group is shuffled once for the whole list, so equal codes give the same card, and
    // different places of a rarity give different cards as long as they do not wrap.
    ShuffleExtensions::Shuffle(shuffled);
    groups.push_back(std::move(shuffled));
  }
  std::vector<int>& pending = Cards().InitGachaList;
  pending.clear();
  for (const int code : GameConstant::Get().CardGachaInit) {
    if (const CardInfo* card = CardOfCode(code, groups)) pending.push_back(card->ID);
  }
}

/// The next scripted card. An entry that the tables lack is dropped.
std::optional<CardData> DrawScripted() {
  const CardListInfo& list = GetData<CardListInfo>();
  std::vector<int>& pending = Cards().InitGachaList;
  while (!pending.empty()) {
    const int entry = pending.front();
    // Removed before it is checked, so an entry that fits no card cannot hold up the list or keep
    // the loop running.
    pending.erase(pending.begin());
    // The list holds card IDs, and this reads an ID as rarity times 100 plus place. That finds the
    // chosen card only while the IDs follow the order of the cards within each rarity.
    const int rarity = entry / kIdsPerRarity;
    const auto& cards = list.GetRaritiesOf(rarity);
    const int place = entry % kIdsPerRarity;
    // The sign is tested before the place becomes an index: -5 would split into rarity 0 and place
    // -5.
    if (entry >= 0 && place < std::ssize(cards)) {
      return CardGachaManager::CreateDrawCardData(*cards[static_cast<std::size_t>(place)], rarity);
    }
  }
  return std::nullopt;
}

/// A card of `rarity` that can still grow, or of the next rarity down when there is none.
std::optional<CardData> DrawOfRarity(int rarity) {
  const CardListInfo& list = GetData<CardListInfo>();
  if (rarity >= std::ssize(list.CardInfosWithRarity)) return std::nullopt;
  // The search only goes down: from rarity 2 it tries 2, 1 and 0, and gives up even if a card of
  // rarity 3 could still grow. A negative rarity skips the loop and draws nothing.
  for (; rarity >= 0; --rarity) {
    std::vector<const CardInfo*> open;
    for (const Ref<CardInfo>& card : list.GetRaritiesOf(rarity)) {
      if (CanGrow(*card)) open.push_back(&*card);
    }
    if (open.empty()) continue;
    ShuffleExtensions::Shuffle(open);
    // The result carries the rarity that the card was found in, which may be lower than the one
    // asked for.
    return CardGachaManager::CreateDrawCardData(*open.front(), rarity);
  }
  return std::nullopt;
}

// The draws run one after another, and each sees the copies and the draw level that the earlier
// ones left. Draws that find no card are skipped, so the result can be shorter than `count`.
std::vector<CardData> DrawTimes(int count, int rarity) {
  std::vector<CardData> drawn;
  for (int i = 0; i < count; ++i) {
    if (auto card = CardGachaManager::DrawCard(rarity)) drawn.push_back(std::move(*card));
  }
  return drawn;
}

std::vector<CardData> DrawAmounts(const std::vector<CardAmountKeyValue>& amounts) {
  std::vector<CardData> drawn;
  for (const auto& [rarity, count] : amounts) std::ranges::move(DrawTimes(count, rarity), std::back_inserter(drawn));
  return drawn;
}

/// The copies, the draw level and the scripted list; the gems go with them.
void SaveDraw() {
  Cards().Save();
  GetModel<ModelLevelOfGacha>().Save();
}

void ShowResult(const std::vector<CardData>& cards, PopUpBase::Callback onClose = {}) {
  ShowDraw(cards, SaveDraw, PopUpKey::GACHA_RESULT, std::move(onClose));
}

void AnswerAllMaxed(Node& answerAt) { LockNotice::Answer(answerAt, Localizer::Localize("card_draw_all_maxed")); }

}  // namespace

void CardGachaManager::Describe(Fields& f) {
  f.Optional("arrowObj", _arrowObj);
  f.Optional("arrowObj10", _arrowObj10);
  f("gacha", _gacha);
  f("gacha10", _gacha10);
  f("gachaGemCount", _gachaGemCount);
  f("gacha10GemCount", _gacha10GemCount);
  f("gachaLvPopUpOpenBtn", _gachaLvPopUpOpenBtn);
  f("gachaLvText", _gachaLvText);
  f("gachaLvProgressBar", _gachaLvProgressBar);
  f("gachaLvProgressText", _gachaLvProgressText);
}

Signal<const CardData&>& CardGachaManager::OnDrawCard() { return Signals().onDraw; }
Signal<>& CardGachaManager::OnGacha1() { return Signals().onGacha1; }
Signal<>& CardGachaManager::OnGacha10() { return Signals().onGacha10; }
Signal<const std::vector<CardData>&>& CardGachaManager::OnShowResult() { return Signals().onShow; }

// Changes the player's data without saving it, so the caller has to save. While scripted cards
// remain, the requested rarity plays no part.
std::optional<CardData> CardGachaManager::DrawCard(int rarity) {
  // The list is rebuilt as long as no card is owned. The first card drawn ends that, and the draws
  // after it, even within the same ten, use up the rest of the list.
  if (!GameConstant::Get().CardGachaInit.empty() && Cards().Data.OwnedCards.empty()) BuildInitGachaList();
  if (auto scripted = DrawScripted()) return scripted;
  return DrawOfRarity(ChooseRarity(rarity));
}

CardData CardGachaManager::CreateDrawCardData(const CardInfo& card, int rarity) {
  auto& owned = Cards().Data.OwnedCards;
  // Read before the entry is added, since afterwards every card would count as owned.
  const bool isNew = !owned.Contains(card.ID);
  if (isNew) {
    // The first copy only creates the entry; each later one adds 1 to Progress.
    owned[card.ID] = OwnedCardData(card.ID);
  } else {
    ++owned.At(card.ID).Progress;
  }
  // Built after the copy is counted, so that the tile shows the progress with this copy included.
  CardData drawn(card, owned.At(card.ID), rarity, isNew);

  LevelOfGachaData& level = DrawLevel();
  ++level.Progress;
  // Checked after each card, so a level gained in the middle of a ten-draw already changes the
  // odds for the cards that follow.
  if (level.CanLvUp()) level.LvUp();

  OnDrawCard().Raise(drawn);
  return drawn;
}

void CardGachaManager::DrawCards(const std::vector<CardAmountKeyValue>& amounts) {
  std::vector<CardData> drawn = DrawAmounts(amounts);
  if (!drawn.empty()) ShowResult(drawn);
}

bool CardGachaManager::DrawForGems(const std::vector<CardAmountKeyValue>& amounts, double price, Node& answerAt,
                                   const std::function<void()>& onPaid) {
  // The lambdas hold references to this call's arguments and must not outlive it.
  const std::vector<CardData> drawn = DrawPaid(PaidDrawOrder<CardData>{
      .currency = CurrencyKindDouble::Gem,
      .price = price,
      .draw = [&amounts] { return DrawAmounts(amounts); },
      .save = SaveDraw,
      .answerNothing = [&answerAt] { AnswerAllMaxed(answerAt); },
      .onPaid = onPaid,
      .resultKey = PopUpKey::GACHA_RESULT,
  });
  return !drawn.empty();
}

void CardGachaManager::GachaOne() {
  std::vector<CardData> drawn = DrawTimes(1, -1);
  if (!drawn.empty()) ShowResult(drawn);
}

void CardGachaManager::Woke() {
  _gacha->OnClick.Add(this, &CardGachaManager::Gacha);
  _gacha10->OnClick.Add(this, &CardGachaManager::Gacha10);
  _gachaLvPopUpOpenBtn->OnClick.Add(this, [] { PopUpManager::Instance()->Open(PopUpKey::GACHA_LV); });
}

void CardGachaManager::Enabled() {
  const GameConstant& tuning = GameConstant::Get();
  _gachaGemCount->SetText(ToBigNumString(tuning.NeedGemToBuyCard));
  _gacha10GemCount->SetText(ToBigNumString(tuning.NeedGemToBuyCard10));
  // Removed again in Disabled, so that the screen listens to the wallet only while it is enabled.
  GetModel<ModelWalletDouble>().OnValueChanged.Add(this, &CardGachaManager::RefreshOnWallet);
  SetGachaLv();
}

void CardGachaManager::Disabled() {
  if (!IsDestroying()) GetModel<ModelWalletDouble>().OnValueChanged.Remove(this, &CardGachaManager::RefreshOnWallet);
}

// The draw level does not depend on the wallet, but the arrows do: they follow what the gems can
// pay for.
void CardGachaManager::RefreshOnWallet() { SetGachaLv(); }

void CardGachaManager::Gacha() { PaidDraw(1, GameConstant::Get().NeedGemToBuyCard, *_gacha, OnGacha1()); }

void CardGachaManager::Gacha10() { PaidDraw(kTenDraw, GameConstant::Get().NeedGemToBuyCard10, *_gacha10, OnGacha10()); }

void CardGachaManager::PaidDraw(int count, double price, Button& button, Signal<>& onDone) {
  // The order, isFirst included, is filled in before DrawPaid runs. Asked after the draw, the
  // collection would no longer be empty and the first draw would go unnoticed.
  _dummy = DrawPaid(PaidDrawOrder<CardData>{
      .currency = CurrencyKindDouble::Gem,
      .price = price,
      .draw = [count] { return DrawTimes(count, -1); },
      .save = SaveDraw,
      .answerNothing = [&button] { AnswerAllMaxed(button.GetNode()); },
      .resultKey = PopUpKey::GACHA_RESULT,
      .isFirst = Cards().Data.OwnedCards.empty(),
      .firstDrawEvent = "DrawFirstCardGacha",
      .firstCloseEvent = "EndFirstCardGacha",
      .onDrawn = &onDone,
  });
  // A draw that gave no card has not moved the draw level, so there is nothing to refresh.
  if (!_dummy.empty()) SetGachaLv();
}

void CardGachaManager::SetGachaLv() {
  const LevelOfGachaData& level = DrawLevel();
  const int need = level.NeedCountForLvUp();
  Localizer::Localize(*_gachaLvText, "card_draw_level", level.Lv + 1);
  // Divided as floats, because whole numbers would leave the bar empty until the level is full: 3
  // of 10 has to give 0.3.
  _gachaLvProgressBar->SetFillAmount(static_cast<float>(level.Progress) / static_cast<float>(need));
  _gachaLvProgressText->SetText(Format("{0}/{1}", level.Progress, need));
  // One pointer at a time, at the larger draw that the gems pay for, as the lesson picks; the lessons bring their own.
  const GameConstant& tuning = GameConstant::Get();
  const bool isPointing = Cards().Data.OwnedCards.empty() && !tuning.EnableTutorialSpeech;
  const bool paysForTen = Gems() >= tuning.NeedGemToBuyCard10;
  // With prices of 100 and 900, 500 gems light this arrow, 1000 light only the other, and 50 light
  // neither.
  if (_arrowObj) _arrowObj->SetActive(isPointing && !paysForTen && Gems() >= tuning.NeedGemToBuyCard);
  if (_arrowObj10) _arrowObj10->SetActive(isPointing && paysForTen);
}

}  // namespace vesk
