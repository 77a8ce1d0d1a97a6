/*
 * Pins down the edge cases of small helpers that do not depend on each other: number text,
 * shuffling, parsing, a key table and a debug date. Each test stands alone and needs no engine or
 * scene.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "framework/Common/DictionaryUtil.h"
#include "framework/Common/Parse.h"
#include "framework/Localize/SerializableDictionary.h"
#include "framework/Other/DebugStageSetting.h"
#include "framework/Util/DoubleExtentions.h"
#include "framework/Util/FloatExtentions.h"
#include "framework/Util/ShuffleExtensions.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(NumberText, BigNumbersAreCutAndNeverRoundedUp) {
  // From 1000 on, one decimal is kept and the rest cut: 1999 / 1000 = 1.999 gives "1.9K". Below
  // that, 999.99 is cut to 999, but 0.5 shows as 1. Past the last suffix the text turns to an
  // exponent, and minus infinity loses its sign.
  const std::pair<double, const char*> cases[] = {
      {0.5, "1"},       {0, "0"},           {999.99, "999"},   {-2500, "-2500"},     {1000, "1.0K"},
      {1999, "1.9K"},   {999999, "999.9K"}, {1e45, "999.9Td"}, {1.5e46, "15.0e+45"}, {-INFINITY, "Infinity"},
      {NAN, "Infinity"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ToBigNumString(value), text);

  // The length includes the point: "12.50" is five characters.
  EXPECT_EQ(FloatExtentions::ToFixedDisitsString(12.5F, 5), "12.50");
  EXPECT_EQ(FloatExtentions::ToFixedDisitsString(100, 3), "100");
  EXPECT_EQ(FloatExtentions::ToFixedDisitsString(3.14159F, 1), "3");
}

TEST(Shuffle, ReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // With a fair shuffle, the chance that any of the six orders is missing after 100 rounds is
  // below one in ten million.
  for (int i = 0; i < 100; ++i) {
    std::vector<int> list{1, 2, 3};
    ShuffleExtensions::Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6U);
}

TEST(Parsing, SeparatedTextKeepsEmptyPartsAndForgivesBadOnes) {
  // Empty and unreadable parts become 0 and keep their place, so later parts do not shift.
  EXPECT_THAT(QZParse::DeserializeArrayInt("1,,x, 4"), ElementsAre(1, 0, 0, 4));
  EXPECT_THAT(QZParse::DeserializeListString("a,,"), ElementsAre("a", "", ""));
  EXPECT_THAT(QZParse::DeserializeArrayBool(""), ElementsAre());
  EXPECT_EQ(QZParse::SerializeArray(QZParse::DeserializeArrayBool("TRUE,no"), ";"), "True;False");
  EXPECT_EQ(Parse::ToInt("abc", 7), 7);
}

TEST(Parsing, AListOfMapsNeverFailsButATypedMapDoes) {
  EXPECT_THAT(QZParse::ParseDicList(R"([{"a": 1}, 2])"), ElementsAre(LooseValue{{"a", 1}}, LooseValue()));
  EXPECT_THAT(QZParse::ParseDicList("{"), ElementsAre());

  const auto read = QZParse::DeserializeDic<int, int>;
  EXPECT_EQ(read(R"({"2": 1, "1": "2"})"), (OrderedMap<int, int>{{2, 1}, {1, 2}}));
  // The last text fails because "1" and "01" are the same number, and so a duplicate key.
  for (const char* text : {"[]", R"({"1": 1.5})", R"({"1": 1, "01": 2})"}) EXPECT_ANY_THROW(read(text)) << text;
}

TEST(Parsing, OneMapReaderIsLenientAndTheOtherStrict) {
  const LooseValue map{{"word", "x"}, {"number", "12"}};
  // The lenient reader uses the default only for an absent key; a word that is no number gives 0.
  // The strict one throws for it.
  EXPECT_EQ(DictionaryUtil::GetInt("word", map, 5), 0);
  EXPECT_EQ(DictionaryUtil::GetInt("absent", map, 5), 5);
  EXPECT_EQ(DictionaryUtils::GetInt(map, "number", 5), 12);
  EXPECT_ANY_THROW(DictionaryUtils::GetInt(map, "word", 5));
}

TEST(KeyValueTable, TheFirstRecordWinsAndTheTableIsBuiltOnce) {
  Serialize::TableBase<std::string, int> table;
  table.GetList() = {{"a", 1}, {"b", 2}, {"a", 3}};
  table.GetTable();
  // The table has been built by now, so this record stays out of it. The second "a" was there in
  // time and still loses to the first.
  table.GetList().emplace_back("c", 4);
  EXPECT_THAT(table.GetTable(), ElementsAre(Pair("a", 1), Pair("b", 2)));
}

TEST(DebugDate, PartsBeyondTheirRangeRollOver) {
  DebugStageSetting setting;
  setting.year = 2023;
  setting.month = 14;
  setting.day = 30;
  setting.hour = 25;
  // Month 14 of 2023 is February 2024, which has 29 days, so day 30 is 1 March, and hour 25 makes
  // it 1 o'clock on 2 March.
  EXPECT_EQ(setting.DebugNowTimeP(), DateTime(2024, 3, 2, 1));
}

}  // namespace
}  // namespace vesk
