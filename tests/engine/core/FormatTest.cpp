/*
 * Checks how values become text and how text becomes values. A table drives the format styles, and
 * malformed formats must throw. The later tests change the decimal mark and the date pattern,
 * which are settings shared by the whole run, so each ends with EndRun to keep them from reaching
 * other tests.
 */
#include "engine/core/Format.h"

#include <gmock/gmock.h>

#include "engine/core/Culture.h"
#include "engine/core/PerRun.h"

namespace vesk {
namespace {

TEST(Format, WritesEachStyle) {
  const struct {
    const char* format;
    FormatArg value;
    const char* expected;
  } cases[] = {
      {"{0}", 0.1F, "0.1"},
      {"{0}", 5.0, "5"},
      {"{0}", 1200.0, "1200"},
      {"{0}", 1.5e20, "1.5E+20"},
      {"{0}", 0.0, "0"},
      {"{0}", INT64_MIN, "-9223372036854775808"},
      {"{0:00}", 7, "07"},
      {"{0:00}", 123, "123"},
      {"{0:000}", -5, "-005"},
      {"{0:0.0}", 9.96, "10.0"},
      {"{0:0.0}", 0.05F, "0.1"},
      {"{0:0.0}", -0.004, "0.0"},
      {"{0:0.##}", 2.5, "2.5"},
      {"{0:F0}", 0.5, "1"},
      {"{0:F04}", 12.5F, "12.5000"},
      {"{0:P0}", 0.35F, "35%"},
      {"{0:P0}", 0, "0%"},
      {"{0:N0}", 1234567, "1,234,567"},
      {"{{{0:00}}}", "x", "{x}"},
      {"{0} {0}", true, "True True"},
  };
  for (const auto& [format, value, expected] : cases) EXPECT_EQ(Format(format, value), expected) << format;
}

TEST(Format, AMalformedTextFailsAndIsNamed) {
  for (const char* format : {"a {0", "a } b", "{1}", "{}", "{-1}", "{name}", "{0:Q}", "{0:Fx}"}) {
    // The exception's message must quote the whole format, so that the faulty text can be found.
    EXPECT_THAT([&] { Format(format, 1); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(format)));
  }
}

TEST(Format, TheDecimalMarkHoldsForWritingAndReadingUntilTheRunEnds) {
  SetDecimalMark(',');
  EXPECT_EQ(ToText(1.5, "F1"), "1,5");
  // With a comma as the decimal mark, the dot only groups digits: 1234.5 times 10 is 12345. In the
  // next line the dot comes after the mark, which is refused.
  EXPECT_EQ(ParseDouble(" +1.234,5e1 "), 12345.0);
  EXPECT_EQ(ParseDouble("1,2.3"), std::nullopt);
  EndRun();
  EXPECT_EQ(ToText(1.5), "1.5");
}

TEST(Culture, ReadsOnlyWholeValuesInRange) {
  for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  for (const char* text : {"nan", "inf", "1e99"}) EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(Culture, DatesAreWrittenAndReadInTheDevicesOrder) {
  const DateTime moment(2024, 3, 2, 13, 5, 0);
  SetDatePattern("%d.%m.%Y");
  EXPECT_EQ(DateTimeText(moment), "02.03.2024 13:05:00");
  // The ISO order is read beside the device's own pattern, and one-digit fields, outer blanks and
  // a 12-hour time are accepted too.
  for (const char* text : {"02.03.2024 13:05:00", " 2.3.2024 1:05 PM ", "2024-03-02T13:05"}) {
    EXPECT_EQ(ParseDateTime(text), moment) << text;
  }
  for (const char* text : {"", "30.02.2024", "03/02/2024", "02.03.2024 noon"}) {
    EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
  }
  EndRun();
}

}  // namespace
}  // namespace vesk
