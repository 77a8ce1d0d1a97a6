/*
 * Parses the authors' sheet into rows of free and premium rewards, and checks the finished table.
 * `Create` splits the text into trimmed lines, joins continuation lines to the row they follow,
 * and hands each cell to `ParseRewards`, which splits it into entries and looks up the item names.
 * A row's place in the result is its level; the number in the label is tested but not stored. The
 * text helpers return views into the source, so that text must stay unchanged while they are in
 * use.
 */
#include "game/SeasonPass/SeasonPassDataList.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Fields.h"
#include "platform/Log.h"

namespace vesk {
namespace {

// The multiplication sign takes more than one byte in UTF-8, so it is a string and `Split` steps
// by the separator's length.
constexpr std::string_view kTimes = "\u00d7";
constexpr std::string_view kSpace = " \t\r\n";

std::string_view Trim(std::string_view text) {
  // A text of nothing but blanks gives an empty view. Tabs at the edges go too, so a row with an
  // empty last cell comes out one field shorter.
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Empty parts are kept: "a, , b" split at ", " gives "a", "" and "b", and an empty text gives one
// empty part. The separator must not be empty, or the search would never advance.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + separator.size();
  }
}

/// The whole text as an int32, or nothing.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached, so "50x" is refused, as are blanks, a leading plus sign and numbers
  // too big for an int.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

/// The first run of digits in a level label.
std::optional<int> LevelNumber(std::string_view label) {
  // "Lv 12-3" gives 12.
  const auto first = label.find_first_of("0123456789");
  if (first == std::string_view::npos) return std::nullopt;
  const auto end = label.find_first_not_of("0123456789", first);
  return ParseInt(label.substr(first, end == std::string_view::npos ? std::string_view::npos : end - first));
}

void LogError(std::string_view message) { platform::Log(platform::LogLevel::Error, message); }

}  // namespace

void SeasonPassRewardData::Describe(Fields& f) {
  f("FreeItemDataList", FreeItemDataList);
  f("PassItemDataList", PassItemDataList);
}

void SeasonPassDataList::Describe(Fields& f) {
  f("Data", Data);
  f.Optional("str", str);
}

void SeasonPassDataList::Check(ContentCheck& check) {
  // Level 0 is the starting level, so the pass needs at least one row to stand on.
  check.Require(!Data.empty(), GetSource(), "the season pass needs a level");
  for (const SeasonPassRewardData& row : Data) {
    check.Require(!row.FreeItemDataList.empty() && !row.PassItemDataList.empty(), GetSource(),
                  "every level of the season pass pays something on both tracks");
    for (const auto* list : {&row.FreeItemDataList, &row.PassItemDataList}) {
      for (const ItemCountData& item : *list) {
        check.Require(item.Count > 0, GetSource(), "a reward of the season pass pays at least one");
      }
    }
  }
}

void SeasonPassDataList::Create() {
  Data.clear();
  std::vector<std::string_view> lines;
  for (const std::string_view line : Split(str, "\n")) {
    // Blank lines are dropped here, so they do not break up a row's continuation lines.
    if (!Trim(line).empty()) lines.push_back(Trim(line));
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = Split(lines[i], "\t");
    // A line with no tab that follows no accepted row ends up here, including those that continue
    // a row refused for its label.
    if (fields.size() < 2) continue;
    if (!LevelNumber(fields[0])) {
      LogError("ステージ番号が不正です: " + std::string(fields[0]));
      continue;
    }
    std::string premium = fields.size() > 2 ? std::string(fields[2]) : std::string();
    while (i + 1 < lines.size() && lines[i + 1].find('\t') == std::string_view::npos) {
      // Moving `i` on uses the line up. Joining with ", " makes "ジェム×100" followed by "スキル通貨×10"
      // read as one list. If the cell was empty the text starts with the separator, and
      // `ParseRewards` skips the empty entry.
      premium += ", " + std::string(lines[++i]);
    }
    Data.push_back({.FreeItemDataList = ParseRewards(fields[1]), .PassItemDataList = ParseRewards(premium)});
  }
}

std::vector<ItemCountData> SeasonPassDataList::ParseRewards(std::string_view text) {
  std::vector<ItemCountData> items;
  for (const std::string_view entry : Split(text, ", ")) {
    if (entry.empty()) continue;
    const std::vector<std::string_view> parts = Split(entry, kTimes);
    // An entry without exactly one multiplication sign is passed over with no log.
    if (parts.size() != 2) continue;
    // The name is looked up before the amount is tested, so an unknown name throws even when the
    // amount is bad too.
    const CurrencyKindDouble kind = ParseItemType(Trim(parts[0]));
    const std::optional<int> count = ParseInt(Trim(parts[1]));
    if (!count) {
      LogError("数量が不正です: " + std::string(parts[1]));
      continue;
    }
    items.push_back({.ItemType = kind, .Count = *count});
  }
  return items;
}

CurrencyKindDouble SeasonPassDataList::ParseItemType(std::string_view name) {
  if (name == "ジェム") return CurrencyKindDouble::Gem;
  if (name == "スキル通貨") return CurrencyKindDouble::Potion;
  // The exception leaves `Create` as well, with `Data` holding just the rows before the bad one.
  throw std::invalid_argument("Unknown item type");
}

}  // namespace vesk
