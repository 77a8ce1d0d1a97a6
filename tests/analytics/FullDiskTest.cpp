/*
 * Makes the analytics files fail to write, wholly or part way through a line, and checks what
 * remains on disk. One test points the files at a device that is always full, the other caps the
 * file size for one round of events. Both run some frames and wait for the gathered work before
 * they look at the results.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "analytics/EventTracking.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "platform/Notifications.h"
#include "platform/Storage.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

using AnalyticsFullDiskTest = ModelsTest;

TEST_F(AnalyticsFullDiskTest, AFullDiskLosesTheEventsButNeverTheSave) {
  const fs::path folder = fs::path(options.dataDir) / "analytics";
  create_directories(folder);
  for (const char* service : {"main", "second", "third", "attribution"}) {
    // On Linux each write to /dev/full fails for lack of space. Linking only the analytics files
    // there leaves the rest of the data folder, and so the save, on a working disk.
    create_symlink("/dev/full", folder / (std::string(service) + ".jsonl"));
  }
  Platform().GrantDataConsent();
  auto& deck = GetModel<ModelPlayerDeck>();
  deck.Data.SetRank(3);
  deck.Save();
  EventTracking::TrackAll("rank_up", {{"mode", std::string("Classic")}, {"rank", 3}});
  Frames(2);
  // The files are written apart from the calls that track, so the log is complete only after this
  // wait.
  Platform().WaitForGathered();
  EXPECT_EQ(Platform().storage->TakeNotice(), std::nullopt);
  EXPECT_THAT(LogText(), testing::HasSubstr("Cannot write"));

  RelaunchModels();
  // The rank set above is read back through SoldierGrade after the relaunch.
  EXPECT_EQ(GetModel<ModelPlayerDeck>().Data.SoldierGrade, 3);
}

/// Every line of each analytics file, and each other file that the services write, is JSON. Gives the lines.
std::vector<std::string> ReadableLines(const fs::path& data) {
  std::vector<std::string> lines;
  for (const fs::directory_entry& entry : fs::directory_iterator(data / "analytics")) {
    std::ifstream stream(entry.path());
    // getline also gives a last line that has no line break, so the torn start of a line is
    // checked like a whole one.
    for (std::string line; std::getline(stream, line);) {
      EXPECT_TRUE(nlohmann::json::accept(line)) << entry.path() << ": " << line;
      lines.push_back(line);
    }
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    // Matches by prefix, so a leftover file whose name merely begins this way is checked as well.
    if (!entry.path().filename().string().starts_with("notifications")) continue;
    EXPECT_TRUE(nlohmann::json::accept(std::ifstream(entry.path()))) << entry.path();
  }
  return lines;
}

TEST_F(AnalyticsFullDiskTest, ADiskThatFillsPartWayThroughALineLeavesEveryFileReadable) {
  const fs::path data(options.dataDir);
  Platform().GrantDataConsent();
  Frames(2);
  const auto rankUp = [this](int rank) {
    EventTracking::TrackAll("rank_up", {{"rank", rank}});
    Platform().notifications->Schedule({.channelId = "reminders", .title = "Rank " + std::to_string(rank)});
    Frames(2);
    Platform().WaitForGathered();
  };
  {
    // Room for the start of a line in each file, and no more.
    const FileSizeLimit full(10);
    // The limit holds until the end of this block, so the second call of rankUp writes without it.
    rankUp(1);
  }
  // A torn start would have failed the JSON check, so zero lines means that nothing of it stayed
  // behind.
  EXPECT_EQ(ReadableLines(data).size(), 0);
  rankUp(2);
  // TrackAll reaches three services, and each has written one line for the second rank.
  EXPECT_EQ(ReadableLines(data).size(), 3);
  EXPECT_TRUE(fs::exists(data / "notifications.json"));
}

}  // namespace
}  // namespace vesk
