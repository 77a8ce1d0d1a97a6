/*
 * Runs devices against one cloud folder and checks which write of a key survives, what outlasts a
 * run and how a damaged file is dealt with. Each device has its own storage folder and clock but
 * shares cloud.json, so a value travels between devices only by a push and then a load. Answers
 * arrive through callbacks posted to the main thread, so the tests step frames by hand.
 */
#include "platform/desktop/online/FolderCloud.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/MainThread.h"
#include "platform/desktop/storage/Files.h"
#include "platform/desktop/storage/SqliteStorage.h"
#include "tools/support/TempFolder.h"

namespace vesk::platform {
namespace {

/// 2027-01-04 09:00 UTC, in a clock's ticks of 100 ns, and in the microseconds since 1970 that the cloud file holds.
constexpr std::int64_t kNine = 639'346'500'000'000'000;
constexpr std::int64_t kNineInTheFile = 1'799'053'200'000'000;
// The smallest step that writtenAt can show, ten ticks of 100 ns; after a shorter advance two
// writes could bear the same time in the file.
constexpr std::int64_t kMicrosecond = 10;
constexpr std::int64_t kHour = 36'000'000'000;

/// One run on one device, signed in to the account that all devices of a test share.
struct Device {
  Device(const TempFolder& root, const char* name, std::int64_t ticks = kNine)
      : clock(ticks), storage(root.Path() / name), cloud(root.Path() / "cloud", storage, mainThread, clock) {
    const auto keep = [this](bool success) { answer = success; };
    Cloud::Listener listener;
    listener.loadComplete = keep;
    listener.saveComplete = keep;
    cloud.SetListener(listener);
    cloud.SignIn(false, {});
    RunFrame();
  }

  // Returns empty when no answer came within the frame, as in the Hang mode; false is a failure
  // that was reported.
  std::optional<bool> Ask(void (Cloud::*request)()) {
    answer.reset();
    (cloud.*request)();
    EXPECT_EQ(answer, std::nullopt) << "answered inside the call";
    RunFrame();
    return answer;
  }

  void RunFrame() {
    // The push must have ended before the posted callbacks are taken, or its answer would slip to
    // a later frame. The commit comes last so that it also saves what the callbacks changed.
    cloud.WaitForPushes();
    for (const auto& callback : mainThread.TakePosted()) callback();
    storage.Commit();
  }

  MainThread mainThread;
  ManualClock clock;
  SqliteStorage storage;
  FolderCloud cloud;
  std::optional<bool> answer;
};

std::int64_t WrittenAt(const TempFolder& root, const std::string& key) {
  return nlohmann::json::parse(*files::Read(root.Path() / "cloud/cloud.json")).at(key).at("writtenAt");
}

TEST(FolderCloud, TheNewestWriteOfEachKeyWinsWhicheverIsPushedLast) {
  const TempFolder root;
  Device first(root, "first");
  Device second(root, "second");
  // A double of this size steps by 128, so the tick count ending in 1 survives only if it is kept
  // as a whole number.
  const FolderCloud::Entries values = {
      {"both", {2}}, {"../flag", {true}}, {"time", {std::int64_t{639'000'000'000'000'001}}}, {"text", {"a\"b"}}};
  first.cloud.Set("both", 1);
  second.clock.Advance(kMicrosecond);
  for (const auto& [key, entry] : values) second.cloud.Set(key, entry.value);

  EXPECT_EQ(second.Ask(&Cloud::Push), true);
  EXPECT_EQ(first.Ask(&Cloud::Push), true);
  EXPECT_EQ(first.Ask(&Cloud::Load), true);
  for (const auto& [key, entry] : values) EXPECT_EQ(first.cloud.Find(key), entry.value) << key;
}

TEST(FolderCloud, AWriteBearsItsDevicesTimeAndIsStillLaterThanTheOneItReplacesWhenTheClockIsSetBack) {
  const TempFolder root;
  Device device(root, "first");
  device.cloud.Set("a", 1);
  EXPECT_EQ(device.Ask(&Cloud::Push), true);
  EXPECT_EQ(WrittenAt(root, "a"), kNineInTheFile);

  device.clock.Advance(-kHour);
  device.cloud.Set("a", 2);
  EXPECT_EQ(device.Ask(&Cloud::Push), true);
  // The clock now reads 08:00, earlier than the write being replaced, so the new time is the old
  // one plus a microsecond.
  EXPECT_EQ(WrittenAt(root, "a"), kNineInTheFile + 1);
}

TEST(FolderCloud, AWriteMadeLaterOnADeviceWhoseClockIsBehindLosesToTheEarlierOne) {
  const TempFolder root;
  Device ahead(root, "first");
  Device behind(root, "second", kNine - kHour);
  ahead.cloud.Set("a", 1);
  EXPECT_EQ(ahead.Ask(&Cloud::Push), true);
  // This device has not loaded the other's write, so its 2 is stamped 08:00 and loses to 09:00
  // although it is made later.
  behind.cloud.Set("a", 2);
  EXPECT_EQ(behind.Ask(&Cloud::Push), true);

  EXPECT_EQ(behind.Ask(&Cloud::Load), true);
  EXPECT_EQ(behind.cloud.Find("a"), CloudValue(1));
  EXPECT_EQ(WrittenAt(root, "a"), kNineInTheFile);
}

TEST(FolderCloud, TheNextRunFindsEveryKindOfValueInTheCacheAsItWasSet) {
  const TempFolder root;
  Device device(root, "first");
  const std::pair<const char*, CloudValue> values[] = {
      {"number", -7},
      {"flag", true},
      {"ticks", std::int64_t{639'000'000'000'000'001}},
      {"base64", "eyJMdiI6IDN9+/=="},
      {"quoted", R"(a"b\c)"},
      {"accented", "caf\u00e9 \n end"},
      {"empty", ""},
  };
  for (const auto& [key, value] : values) device.cloud.Set(key, value);
  // This one does not sign in or load, so its values can come only from the storage.
  const FolderCloud nextRun(root.Path() / "cloud", device.storage, device.mainThread, device.clock);
  for (const auto& [key, value] : values) EXPECT_EQ(nextRun.Find(key), value) << key;
}

TEST(FolderCloud, WhatCouldNotBePushedIsPushedByTheNextRun) {
  const TempFolder root;
  {
    Device offline(root, "first");
    offline.cloud.Set("flag", 1);
    offline.cloud.SetMode(ServiceMode::Fail);
    EXPECT_EQ(offline.Ask(&Cloud::Push), false);
    offline.cloud.SetMode(ServiceMode::Hang);
    EXPECT_EQ(offline.Ask(&Cloud::Push), std::nullopt);
  }
  // The same folder name gives this run the storage in which the first one left its unpushed
  // write.
  Device(root, "first").Ask(&Cloud::Push);
  Device second(root, "second");
  second.Ask(&Cloud::Load);
  EXPECT_EQ(second.cloud.Find("flag"), CloudValue(1));
}

TEST(FolderCloud, AGarbageFileFailsTheLoadAndIsKeptAsideByTheNextPush) {
  // The last two carry a writtenAt far beyond the device's own, so taking them in part would let
  // them replace its value.
  for (const char* garbage : {"", "\xff\xfe{", "[1]", R"({"a": {"int": 9, "writtenAt": 4e18}, "b": 1})",
                              R"({"a": {"int": "nine", "writtenAt": 4000000000000000000}})"}) {
    SCOPED_TRACE(garbage);
    const TempFolder root;
    Device device(root, "first");
    device.cloud.Set("a", 1);
    root.Write("cloud/cloud.json", garbage);

    EXPECT_EQ(device.Ask(&Cloud::Load), false);
    EXPECT_EQ(device.cloud.Find("a"), CloudValue(1));
    EXPECT_EQ(device.Ask(&Cloud::Push), true);
    EXPECT_EQ(files::Read(root.Path() / "cloud/cloud.json.damaged-1"), garbage);
    EXPECT_EQ(device.Ask(&Cloud::Load), true);
  }
}

}  // namespace
}  // namespace vesk::platform
