#include <filesystem>

#include "analytics/EventTracking.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "platform/Storage.h"
#include "tests/support/ModelsTest.h"

namespace vesk {
namespace {

using AnalyticsFullDiskTest = ModelsTest;

TEST_F(AnalyticsFullDiskTest, AFullDiskLosesTheEventsButNeverTheSave) {
  const std::filesystem::path folder = std::filesystem::path(options.dataDir) / "analytics";
  create_directories(folder);
  for (const char* service : {"main", "second", "third", "attribution"}) {
    create_symlink("/dev/full", folder / (std::string(service) + ".jsonl"));
  }
  Platform().GrantDataConsent();
  auto& deck = GetModel<ModelPlayerDeck>();
  deck.Data.SetRank(3);
  deck.Save();
  EventTracking::TrackAll("rank_up", {{"mode", std::string("Classic")}, {"rank", 3}});
  Frames(2);
  Platform().WaitForGathered();
  EXPECT_EQ(Platform().storage->TakeNotice(), std::nullopt);
  EXPECT_THAT(LogText(), testing::HasSubstr("Cannot write"));

  RelaunchModels();
  EXPECT_EQ(GetModel<ModelPlayerDeck>().Data.SoldierGrade, 3);
}

}  // namespace
}  // namespace vesk
