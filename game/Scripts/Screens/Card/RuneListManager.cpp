/*
 * Builds the rune board from the rune table and the saved progress, and handles levelling,
 * unlocking and the paid reset. _runeLines holds a snapshot of each rune by row and place, and
 * _runeListViewItems holds the matching row views, so one pair of indices serves both. Progress is
 * the source of truth: after it changes, a snapshot has to be updated and its view set up again. A
 * tap opens the profile, whose upgrade request returns to LevelUp by rune id, and a completed rune
 * then opens runes in the row above. A reset rebuilds the whole board.
 */
#include "game/Scripts/Screens/Card/RuneListManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/layout/Layout.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Localize/Localizer.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/DoubleExtentions.h"
#include "game/Scripts/Models/Collection/ModelRuneProgress.h"
#include "game/Scripts/PopUps/Runes/PopUpRuneProfile.h"
#include "game/Scripts/PopUps/Runes/PopUpRuneReset.h"
#include "game/Scripts/PopUps/Runes/PopUpRuneTotalBoost.h"

namespace vesk {
namespace {

// These number the places in a ViewLine and the views of a row alike. kPlaces has to match the
// size of ViewLine.
constexpr std::size_t kLeft = 0;
constexpr std::size_t kCenter = 1;
constexpr std::size_t kRight = 2;
constexpr std::size_t kPlaces = 3;

ModelWalletDouble& Wallet() { return GetModel<ModelWalletDouble>(); }
double RunePotions() { return Wallet().GetCount(CurrencyKindDouble::RunePotion); }
const RuneListInfo& Board() { return GetData<RuneListInfo>(); }

// An id that the table lacks gives a default RuneData, which the board treats as an empty place.
RuneData MakeRune(int id, const RuneProgressData& runeProgress) {
  const RuneInfo* info = Board().GetRuneInfo(id);
  return info ? RuneData(*info, runeProgress) : RuneData();
}

// One completed prerequisite is enough: if a rune names 4 and 5, having 4 at its last level opens
// it. Ids missing from the table are passed over, and a rune without prerequisites gets false.
bool HasCompletedPrerequisite(const RuneData& rune, const RuneProgressData& runeProgress) {
  for (const int id : rune.Prerequisites()) {
    const RuneInfo* prerequisite = Board().GetRuneInfo(id);
    if (prerequisite && runeProgress.GetLevel(id) >= prerequisite->Rune->MaxLevel) return true;
  }
  return false;
}

bool IsPrerequisite(const RuneData& rune, const RuneData& below) {
  // Emptiness is tested first, so the id of an empty place is never compared.
  return !below.IsEmpty() && std::ranges::find(rune.Prerequisites(), below.ID()) != rune.Prerequisites().end();
}

}  // namespace

void RuneListManager::Describe(Fields& f) {
  f("lineTemplate", _lineTemplate);
  f("scrollRect", _scrollRect);
  f("runeListParent", _runeListParent);
  f("runePotionCount", _runePotionCount);
  f("runeResetButton", _runeResetButton);
  f("runeInfoButton", _runeInfoButton);
  f("resetUseGem", resetUseGem);
  f.Check(resetUseGem >= 0, "resetUseGem cannot be below 0");
}

void RuneListManager::Woke() {
  ViewReset();
  _runeResetButton->OnClick.Add(this, &RuneListManager::OnClickRuneResetButton);
  _runeInfoButton->OnClick.Add(this, &RuneListManager::OnClickRuneInfoButton);
  Progress().OnValueChange.Add(this, &RuneListManager::OnValueChange);
  // Called by hand, because the event only reports later changes and the button needs its first
  // state.
  OnValueChange();
}

void RuneListManager::Started() {
  // The first row is at the bottom, so that is where the board opens.
  Layout::ArrangeAround(_scrollRect->Content());
  // The layout is brought up to date first, so that the largest offset is that of the finished
  // rows.
  _scrollRect->SetOffset(_scrollRect->MaxOffset());
}

void RuneListManager::Enabled() {
  // Written before the handler is added, to catch up with whatever changed while the board was
  // disabled.
  WritePotionCount(RunePotions());
  Wallet().OnValueChanged.Add(this, &RuneListManager::OnWalletValueChanged);
}

void RuneListManager::Disabled() { Wallet().OnValueChanged.Remove(this, &RuneListManager::OnWalletValueChanged); }

RuneProgressData& RuneListManager::Progress() const { return GetModel<ModelRuneProgress>().Data; }

// Serves both the first build and the rebuild after a reset, so it clears the old rows before
// making new ones.
void RuneListManager::ViewReset() {
  const std::vector<RuneLineInfo>& rows = Board().RuneLines;
  if (!rows.empty()) {
    // The first row has nothing below to open it. This must precede the snapshots taken further
    // down, or they would show it locked. It also runs on saved progress, and so relies on
    // UnlockRune leaving existing levels alone.
    for (const int id : rows.front().IDs) Progress().UnlockRune(id);
  }
  for (const Ref<RuneViewHorizontalLine>& line : _runeListViewItems) {
    if (line) line->GetNode().Destroy();
  }
  _runeListViewItems.clear();
  _runeLines.clear();

  for (std::size_t row = 0; row < rows.size(); ++row) {
    RuneViewHorizontalLine& line = _lineTemplate.Instantiate(_runeListParent.Get());
    line.GetNode().SetName(Format("row-{0}", row + 1));
    // Each row goes in front of the earlier ones, so three rows stand under the parent as row-3,
    // row-2, row-1, with the first at the bottom.
    line.GetNode().SetSiblingIndex(0);
    const ViewLine places = ConvertToViewLine(rows[row].IDs, Progress());
    const std::array<RuneView*, kPlaces> views{line.Left.Get(), line.Center.Get(), line.Right.Get()};
    for (std::size_t position = 0; position < kPlaces; ++position) SetRuneView(places[position], *views[position]);
    _runeListViewItems.emplace_back(&line);
    _runeLines.push_back(places);
    // SetLines reads this row's snapshot and view as well as the row below, so both vectors must
    // have been extended by now.
    SetLines(row);
  }
}

// Spreads a row evenly: one rune stands in the centre, and two stand at the sides, so ids 7 and 9
// give 7, empty, 9. From three on, the first three ids are used in order and further ones are left
// out.
RuneListManager::ViewLine RuneListManager::ConvertToViewLine(const std::vector<int>& ids,
                                                             const RuneProgressData& runeProgress) {
  ViewLine line;
  switch (ids.size()) {
    case 0: break;
    case 1: line[kCenter] = MakeRune(ids[0], runeProgress); break;
    case 2:
      line[kLeft] = MakeRune(ids[0], runeProgress);
      line[kRight] = MakeRune(ids[1], runeProgress);
      break;
    default:
      for (std::size_t position = 0; position < kPlaces; ++position)
        line[position] = MakeRune(ids[position], runeProgress);
  }
  return line;
}

void RuneListManager::SetRuneView(const RuneData& rune, RuneView& view) {
  // An empty place is hidden and gets no click handler.
  view.GetNode().SetActive(!rune.IsEmpty());
  if (rune.IsEmpty()) return;
  view.GetNode().SetName(Format("rune-{0}", rune.ID()));
  view.SetUp(rune);
  // Only the id is kept, and the record is looked up at the tap, so the profile shows the rune's
  // present level and not the one it had when the view was set up.
  const int id = rune.ID();
  view.OnClick = [this, id] {
    if (const std::optional<Place> place = Find(id)) {
      OnClick(_runeLines[place->row][place->position], ViewAt(place->row, place->position));
    }
  };
}

// A rune links down to each place of the row below, one step aside at most, that holds one of its prerequisites.
void RuneListManager::SetLines(std::size_t row) {
  for (std::size_t position = 0; position < kPlaces; ++position) {
    const RuneData& rune = _runeLines[row][position];
    if (rune.IsEmpty()) continue;
    // Nothing lies below the first row, so its links are all hidden.
    if (row == 0) {
      ViewAt(row, position).SetLineVisible(false, false, false);
      continue;
    }
    const ViewLine& below = _runeLines[row - 1];
    // The place is tested before the index is formed, since position - 1 would wrap around at the
    // left edge; the right edge is guarded in the same way.
    const bool left = position > kLeft && IsPrerequisite(rune, below[position - 1]);
    const bool center = IsPrerequisite(rune, below[position]);
    const bool right = position < kRight && IsPrerequisite(rune, below[position + 1]);
    ViewAt(row, position).SetLineVisible(left, center, right);
  }
}

void RuneListManager::OnClick(const RuneData& rune, RuneView& /*view*/) {
  SoundManager::Instance()->Play("click");
  ShowProfile(rune);
  PopUpManager::Instance()->Open(PopUpKey::RUNE_PROFILE);
}

void RuneListManager::ShowProfile(const RuneData& rune) {
  PopUpRuneProfile& profile = *PopUpManager::Instance()->Get<PopUpRuneProfile>(PopUpKey::RUNE_PROFILE);
  profile.SetProfile(rune, RunePotions() > 0);
  const int id = rune.ID();
  // Replaced at each showing, so an upgrade always concerns the rune on display. The rune handed
  // over by the pop-up is ignored in favour of a fresh lookup by id.
  profile.OnUpgrade = [this, id](const RuneData&) { LevelUp(id); };
}

void RuneListManager::LevelUp(int id) {
  const std::optional<Place> place = Find(id);
  if (!place) return;
  RuneData& rune = _runeLines[place->row][place->position];
  // The state is tested before the wallet is asked, so no potion is spent on a rune that is locked
  // or complete.
  if (rune.State == RuneState::Unlocked && Wallet().TryUse(CurrencyKindDouble::RunePotion, 1)) {
    // The spend saves every model at the end of this frame, so the level reaches the disk with its price.
    Progress().LevelUpRune(id);
    // The snapshot does not follow the progress by itself; without this the view and profile would
    // show the old level.
    rune.Update(rune.GetRuneInfo(), Progress());
    ViewAt(place->row, place->position).SetUp(rune);
    PopUpManager::Instance()->Get<PopUpRuneProfile>(PopUpKey::RUNE_PROFILE)->PlayParticle();
    ShowProfile(rune);
  }
  // Read after the update, so the purchase of the last level opens the row above in the same
  // press.
  if (rune.State == RuneState::Completed) UnlockAbove(place->row);
}

// Looks at all three places above, whichever rune was completed. Runes opened earlier pass through
// again, so unlocking has to be repeatable. The top row has nothing above it and returns at once.
void RuneListManager::UnlockAbove(std::size_t row) {
  if (row + 1 >= _runeLines.size()) return;
  for (std::size_t position = 0; position < kPlaces; ++position) {
    RuneData& above = _runeLines[row + 1][position];
    if (above.IsEmpty() || above.Prerequisites().empty() || !HasCompletedPrerequisite(above, Progress())) continue;
    Progress().UnlockRune(above.ID());
    above.Update(above.GetRuneInfo(), Progress());
    RuneView& view = ViewAt(row + 1, position);
    view.GetNode().SetActive(true);
    view.SetUp(above);
  }
}

void RuneListManager::OnClickRuneResetButton() {
  PopUpRuneReset& popUp = *PopUpManager::Instance()->Get<PopUpRuneReset>(PopUpKey::RuneReset);
  // Each level cost one potion, so the sum of levels is also the number of potions to be returned.
  popUp.SetUp(resetUseGem, Progress().GetSumRuneLevels());
  popUp.OnReset = [this] { Reset(); };
  PopUpManager::Instance()->Open(PopUpKey::RuneReset);
}

void RuneListManager::Reset() {
  // Hidden before the gems are asked for; a refusal brings it back through OnValueChange.
  _runeResetButton->GetNode().SetActive(false);
  if (!Wallet().TryUse(CurrencyKindDouble::Gem, resetUseGem)) {
    // Refused: nothing changed, so the board offers the reset again.
    OnValueChange();
    return;
  }
  // Counted before the progress is cleared, which would leave nothing to count. Runes at levels 5,
  // 3 and 1 give back 9 potions.
  const int refund = Progress().GetSumRuneLevels();
  Progress().Reset();
  Wallet().Add(CurrencyKindDouble::RunePotion, refund);
  // Every snapshot is out of date now, and the first row has to be unlocked again.
  ViewReset();
  PopUpManager::Instance()->Close(PopUpKey::RuneReset);
}

void RuneListManager::OnValueChange() { _runeResetButton->GetNode().SetActive(Progress().GetSumRuneLevels() > 0); }

std::vector<std::string> RuneListManager::TotalBoostLines(const RuneProgressData& runeProgress) {
  struct Sum {
    RuneType type;
    std::string format;
    float total = 0;
  };
  std::vector<Sum> sums;
  // Runes of the same type share one sum: two that give 2 and 3 make a single line with 5. The
  // text is localized once, when the type is first met.
  for (const auto& [id, level] : runeProgress._runeLevels) {
    const RuneInfo* rune = Board().GetRuneInfo(id);
    // Skips runes that are open but not yet raised, and saved ids that the table no longer has.
    if (level == 0 || !rune) continue;
    const RuneTypeInfo& kind = *rune->Rune;
    auto sum = std::ranges::find(sums, kind.RuneType, &Sum::type);
    if (sum == sums.end())
      sum = sums.insert(sums.end(), Sum{kind.RuneType, Localizer::Localize(kind.DescriptionKey())});
    sum->total += kind.Value(level);
  }
  std::vector<std::string> lines;
  for (const Sum& sum : sums) lines.push_back(Format(sum.format, sum.total));
  return lines;
}

void RuneListManager::OnClickRuneInfoButton() {
  PopUpManager& popUps = *PopUpManager::Instance();
  popUps.Get<PopUpRuneTotalBoost>(PopUpKey::RUNE_TOTAL_BOOST)->SetUP(TotalBoostLines(Progress()));
  popUps.Open(PopUpKey::RUNE_TOTAL_BOOST);
}

void RuneListManager::OnWalletValueChanged(CurrencyKindDouble kind, double /*previous*/, double current) {
  // The wallet reports every currency it holds, and only potions are shown here.
  if (kind == CurrencyKindDouble::RunePotion) WritePotionCount(current);
}

void RuneListManager::WritePotionCount(double count) { _runePotionCount->SetText(ToBigNumString(count)); }

RuneView& RuneListManager::ViewAt(std::size_t row, std::size_t position) const {
  const RuneViewHorizontalLine& line = *_runeListViewItems.at(row);
  // The array is a temporary with copies of the Refs, but the reference returned is to the view
  // itself. Both calls to at() check their range.
  return *std::array{line.Left, line.Center, line.Right}.at(position);
}

// Gives nothing for an id that is not on the board, and callers then ignore the request.
std::optional<RuneListManager::Place> RuneListManager::Find(int id) const {
  for (std::size_t row = 0; row < _runeLines.size(); ++row) {
    for (std::size_t position = 0; position < kPlaces; ++position) {
      const RuneData& rune = _runeLines[row][position];
      if (!rune.IsEmpty() && rune.ID() == id) return Place{row, position};
    }
  }
  return std::nullopt;
}

}  // namespace vesk
