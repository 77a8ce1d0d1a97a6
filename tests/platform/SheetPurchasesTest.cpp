/*
 * Plays purchases through a store whose sheet the tests answer by hand, over runs that share a
 * data folder. A purchase goes from Buy to the sheet, from its answer into a ledger in the
 * storage, and some frames later to the delivery listener; it is delivered again in later runs
 * until Finish is called. Time passes only through Frames, so a test decides how far a purchase
 * gets before its run ends. The last test puts broken ledgers into the save file and expects them
 * to be treated as damage.
 */
#include "platform/desktop/store/SheetPurchases.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/MainThread.h"
#include "platform/desktop/storage/SaveDatabase.h"
#include "platform/desktop/storage/SqliteStorage.h"
#include "tools/support/TempFolder.h"

namespace vesk::platform {
namespace {

/// Answers the store's questions as a player would, and remembers what it was asked.
struct Sheet : PurchaseSheet {
  void Present(const Product& product, std::function<void(bool)> answered) override {
    shown.push_back(product.title);
    answer = std::move(answered);
  }

  std::vector<std::string> shown;
  std::function<void(bool)> answer;
};

/// One run of the game on a data folder that runs share.
struct GameRun {
  explicit GameRun(const TempFolder& folder)
      : storage(folder.Path()), purchases(std::make_unique<SheetPurchases>(storage, mainThread)) {
    purchases->SetSheet(&sheet);
    purchases->SetDeliveryListener([this](const Purchase& purchase) { delivered.push_back(purchase); });
  }
  // Runs before the members are destroyed, so the storage closes while the store still exists.
  ~GameRun() { storage.Close(); }

  // Since shown is never cleared, a second Buy in a run whose sheet has already come up fails the
  // check here.
  void Buy(const Product& product) {
    outcome.reset();
    purchases->Buy(product, [this](PurchaseOutcome answer) { outcome = answer; });
    EXPECT_TRUE(sheet.shown.empty() && !outcome) << "answered inside the call";
  }

  // The commit comes last, so that what the store and its callbacks changed is saved in the same
  // frame. At the default 1/60 s, 120 frames are two seconds.
  void Frames(int count = 1, float seconds = 1.0F / 60) {
    for (int i = 0; i < count; ++i) {
      purchases->Advance(seconds);
      for (const auto& callback : mainThread.TakePosted()) callback();
      storage.Commit();
    }
  }

  MainThread mainThread;
  SqliteStorage storage;
  std::unique_ptr<SheetPurchases> purchases;
  Sheet sheet;
  std::optional<PurchaseOutcome> outcome;
  std::vector<Purchase> delivered;
};

const Product kGems{.id = "gems", .title = "Gems", .price = "$1", .isPermanent = false};
const Product kSpeedUp{.id = "speed", .title = "Speed", .price = "$2", .isPermanent = true};

TEST(SheetPurchases, EachModeAndAnswerEndsAsThePlayerWouldExpect) {
  struct Case {
    ServiceMode mode;
    std::optional<bool> confirmed;  ///< Empty where the sheet should not come up.
    std::optional<PurchaseOutcome> outcome;
    std::size_t delivered;
  };
  const Case cases[] = {
      {ServiceMode::Ok, true, PurchaseOutcome::Bought, 1},
      {ServiceMode::Ok, false, PurchaseOutcome::Cancelled, 0},
      {ServiceMode::Fail, std::nullopt, PurchaseOutcome::Failed, 0},
      {ServiceMode::Hang, std::nullopt, std::nullopt, 0},
  };
  for (const Case& test : cases) {
    const TempFolder folder;
    GameRun run(folder);
    run.purchases->SetMode(test.mode);
    run.Buy(kGems);
    run.Frames();
    ASSERT_EQ(run.sheet.shown.size(), test.confirmed ? 1U : 0U) << static_cast<int>(test.mode);
    // Without a sheet no callback was stored, and calling the empty function would throw.
    if (test.confirmed) run.sheet.answer(*test.confirmed);
    run.Frames(120);
    EXPECT_EQ(run.outcome, test.outcome) << static_cast<int>(test.mode);
    EXPECT_EQ(run.delivered.size(), test.delivered) << static_cast<int>(test.mode);
  }
}

TEST(SheetPurchases, APaidPurchaseComesAgainInEveryRunUntilItIsFinished) {
  const TempFolder folder;
  {
    GameRun run(folder);
    run.Buy(kGems);
    run.Frames();
    run.sheet.answer(true);
    // One frame is enough to commit the payment but too short for the delivery.
    run.Frames();
    // Paid, and on the disk, but not yet handed over: the run ends here.
    EXPECT_TRUE(run.delivered.empty());
  }
  std::string transaction;
  {
    GameRun run(folder);
    run.Frames(2);
    ASSERT_EQ(run.delivered.size(), 1U);
    EXPECT_EQ(run.delivered[0].productId, "gems");
    transaction = run.delivered[0].transactionId;
  }
  {
    GameRun run(folder);
    run.Frames(2);
    ASSERT_EQ(run.delivered.size(), 1U);
    // The same transaction id shows that this is the old purchase again and not a second one.
    EXPECT_EQ(run.delivered[0].transactionId, transaction);
    run.purchases->Finish(transaction);
    run.Frames();
  }
  GameRun run(folder);
  run.Frames(2);
  EXPECT_TRUE(run.delivered.empty());
}

TEST(SheetPurchases, APermanentProductIsRememberedFromRunToRun) {
  const TempFolder folder;
  {
    GameRun run(folder);
    EXPECT_FALSE(run.purchases->Owns("speed"));
    run.Buy(kSpeedUp);
    run.Frames();
    run.sheet.answer(true);
    // Owned from the moment of the answer, before a frame has passed and before the delivery.
    EXPECT_TRUE(run.purchases->Owns("speed"));
    run.Frames(120);
    run.purchases->Finish(run.delivered.at(0).transactionId);
    run.Frames();
  }
  GameRun run(folder);
  EXPECT_TRUE(run.purchases->Owns("speed"));
  EXPECT_FALSE(run.purchases->Owns("gems"));
}

TEST(SheetPurchases, WhatWasPaidWhileTheStoreHungComesOnceItAnswersAgain) {
  const TempFolder folder;
  GameRun run(folder);
  run.Buy(kGems);
  run.Frames();
  run.sheet.answer(true);
  // Paid before the store hangs: the delivery is held back for two seconds without being lost, and
  // then comes exactly once.
  run.purchases->SetMode(ServiceMode::Hang);
  run.Frames(120);
  EXPECT_TRUE(run.delivered.empty());
  run.purchases->SetMode(ServiceMode::Ok);
  run.Frames(120);
  EXPECT_EQ(run.delivered.size(), 1U);
}

TEST(SheetPurchases, ALedgerThatThisStoreCouldNotHaveWrittenIsDamageAndTheSparesTakesItsPlace) {
  // Each is valid JSON but breaks the ledger's form: last is a whole number, not negative and
  // within 32 bits; a transaction is a string in plain decimal form, no higher than last and used
  // once; a product is a non-empty string; unfinished and owned are lists. So transaction 3 fails
  // against a last of 2, and 4294967296 is one past the largest unsigned 32-bit value.
  const char* const ledgers[] = {
      R"("plenty")",
      "[]",
      "{}",
      R"({"last": -1, "unfinished": [], "owned": []})",
      R"({"last": 1.5, "unfinished": [], "owned": []})",
      R"({"last": 4294967296, "unfinished": [], "owned": []})",
      R"({"last": 2, "unfinished": {}, "owned": []})",
      R"({"last": 2, "unfinished": [{"product": 3}], "owned": []})",
      R"({"last": 2, "unfinished": [{"transaction": "x", "product": "gems"}], "owned": []})",
      R"({"last": 2, "unfinished": [{"transaction": "3", "product": "gems"}], "owned": []})",
      R"({"last": 2, "unfinished": [{"transaction": "02", "product": "gems"}], "owned": []})",
      R"({"last": 2, "unfinished": [{"transaction": "2", "product": ""}], "owned": []})",
      R"({"last": 2, "unfinished": [{"transaction": "2", "product": "a"}, {"transaction": "2", "product": "b"}],
          "owned": []})",
      R"({"last": 2, "unfinished": [], "owned": "speed"})",
      R"({"last": 2, "unfinished": [], "owned": [7]})",
  };
  for (const char* ledger : ledgers) {
    SCOPED_TRACE(ledger);
    const TempFolder folder;
    {
      GameRun run(folder);
      run.Buy(kSpeedUp);
      run.Frames();
      run.sheet.answer(true);
      run.Frames();
    }
    SaveContents contents = SaveDatabase(SqliteStorage::SaveFileIn(folder.Path())).Read();
    contents[Store::Preferences][SheetPurchases::kLedgerKey] = ledger;
    // Only the save file gets the broken ledger; the spare still holds a good one from the run
    // above, with speed owned.
    SaveDatabase::WriteWhole(SqliteStorage::SaveFileIn(folder.Path()), contents);

    GameRun run(folder);
    ASSERT_TRUE(run.storage.NeedsRecovery());
    run.storage.Recover();
    // The first store was built on the broken ledger, so a new one must read what Recover put
    // back.
    run.purchases = std::make_unique<SheetPurchases>(run.storage, run.mainThread);
    EXPECT_EQ(run.storage.TakeNotice(), StorageNotice::RestoredFromSpare);
    EXPECT_TRUE(run.purchases->Owns("speed"));
  }

  // The counterpart: a ledger written by hand in the right form is accepted. Transaction 2 may
  // equal last, and the absence of a transaction 1 is no damage.
  const TempFolder folder;
  {
    SqliteStorage storage(folder.Path());
    storage.Set(Store::Preferences, SheetPurchases::kLedgerKey,
                R"({"last": 2, "unfinished": [{"transaction": "2", "product": "gems"}], "owned": ["speed"]})");
    storage.Close();
  }
  GameRun run(folder);
  EXPECT_FALSE(run.storage.NeedsRecovery());
  run.Frames(2);
  EXPECT_EQ(run.delivered.size(), 1U);
  EXPECT_TRUE(run.purchases->Owns("speed"));
}

}  // namespace
}  // namespace vesk::platform
