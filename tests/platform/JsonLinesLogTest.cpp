/*
 * Checks that the log's two files, the current and the rotated one, hold only whole JSON lines
 * under a size cap, through full disks and broken runs. An entry takes three steps: Add queues it
 * if consent was given, Commit hands the frame's entries over for writing, and WaitForWrites lets
 * the test read the files. NumbersIn throws on half a line, so reading a file also checks that it
 * is whole.
 */
#include "platform/desktop/online/JsonLinesLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "tests/support/FileSizeLimit.h"
#include "tools/support/TempFolder.h"

namespace vesk::platform {
namespace {

/// The numbers of the lines of a file, each of which must be whole JSON.
std::vector<int> NumbersIn(const std::filesystem::path& file) {
  std::vector<int> numbers;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) numbers.push_back(nlohmann::json::parse(line).at("n"));
  return numbers;
}

// Gives the members without their braces. With the time at 0, the log's line takes 46 bytes for a
// number of one digit and 47 for two, newline included.
JsonLinesLog::Members Entry(int number) {
  return [number] { return "\"n\":" + std::to_string(number) + ",\"pad\":\"" + std::string(20, 'x') + '"'; };
}

class JsonLinesLogTest : public testing::Test {
 protected:
  TempFolder folder;
  /// At 1970, so that each line is as long as its number makes it.
  ManualClock clock{Clock::kSecondsBefore1970 * Clock::kTicksPerSecond};
  std::filesystem::path file = folder.Path() / "logs" / "main.jsonl";

  static void WriteLine(JsonLinesLog& log, int number) {
    log.Add(Entry(number));
    log.Commit();
    log.WaitForWrites();
  }
};

TEST_F(JsonLinesLogTest, RotatesInWholeLinesAndKeepsTheNewestUnderTwoCaps) {
  constexpr std::size_t kCap = 300;
  // However the lines fall into frames, each file stays under the cap and the two hold an unbroken run to the last.
  for (const int perCommit : {1, 3, 5}) {
    std::filesystem::remove_all(folder.Path() / "logs");
    JsonLinesLog log(file, clock, kCap);
    log.GrantConsent();
    for (int number = 0; number < 60; ++number) {
      log.Add(Entry(number));
      if (number % perCommit == perCommit - 1) {
        log.Commit();
        log.WaitForWrites();
      }
      for (const auto& part : {file, JsonLinesLog::RotatedOf(file)}) {
        if (exists(part)) {
          ASSERT_LE(file_size(part), kCap) << perCommit;
        }
      }
    }
    log.Commit();
    log.WaitForWrites();
    // The rotated file holds the older lines, so it is read first.
    std::vector<int> numbers = NumbersIn(JsonLinesLog::RotatedOf(file));
    for (const int number : NumbersIn(file)) numbers.push_back(number);
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back(), 59) << perCommit;
    for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1) << perCommit;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "logs"), {}), 2);
  }
}

TEST_F(JsonLinesLogTest, WritesNothingBeforeConsentNorBeforeTheCommit) {
  JsonLinesLog log(file, clock);
  log.Add(Entry(1));
  log.Commit();
  log.WaitForWrites();
  EXPECT_FALSE(exists(file));

  // Entry 1 came before the consent and must stay out even now that entries are written.
  log.GrantConsent();
  log.Add(Entry(2));
  log.WaitForWrites();
  EXPECT_FALSE(exists(file));
  log.Commit();
  log.WaitForWrites();
  EXPECT_EQ(NumbersIn(file), std::vector<int>{2});
}

TEST_F(JsonLinesLogTest, AFullDiskDropsWhatWaitsAndTheNextCommitWritesAgain) {
  create_directories(file.parent_path());
  // Every write to /dev/full fails for want of room. Removing the file later takes away only the
  // link, and the next commit then makes a real file.
  create_symlink("/dev/full", file);
  JsonLinesLog log(file, clock);
  log.GrantConsent();
  log.Add(Entry(1));
  log.Commit();
  log.WaitForWrites();

  std::filesystem::remove(file);
  log.Add(Entry(2));
  log.Commit();
  log.WaitForWrites();
  EXPECT_EQ(NumbersIn(file), std::vector<int>{2});
}

TEST_F(JsonLinesLogTest, ALineThatTheDiskHadNoRoomForIsTakenBackWhole) {
  JsonLinesLog log(file, clock);
  log.GrantConsent();
  WriteLine(log, 1);
  {
    const FileSizeLimit full(file_size(file) + 10);
    WriteLine(log, 2);
  }
  WriteLine(log, 3);
  EXPECT_EQ(NumbersIn(file), (std::vector<int>{1, 3}));
}

TEST_F(JsonLinesLogTest, HalfALineThatAnEarlierRunLeftIsDropped) {
  folder.Write("logs/main.jsonl", "{\"time\":0,\"n\":1}\n{\"time\":0,\"n\":2,\"pa");
  JsonLinesLog log(file, clock);
  log.GrantConsent();
  WriteLine(log, 3);
  EXPECT_EQ(NumbersIn(file), (std::vector<int>{1, 3}));
}

TEST_F(JsonLinesLogTest, AFrameThatSaysTooMuchKeepsOnlyWhatFitsTheCap) {
  JsonLinesLog log(file, clock, 200);
  log.GrantConsent();
  for (int number = 0; number < 20; ++number) log.Add(Entry(number));
  log.Commit();
  log.WaitForWrites();
  // Four lines take 184 bytes and a fifth would make 230, over the cap of 200; the rest of the
  // frame is dropped, not rotated.
  EXPECT_EQ(NumbersIn(file), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(exists(JsonLinesLog::RotatedOf(file)));
}

}  // namespace
}  // namespace vesk::platform
