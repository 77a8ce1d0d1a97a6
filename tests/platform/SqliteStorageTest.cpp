/*
 * Runs the storage against real files in a temporary folder and checks what a later launch finds
 * there. A test typically writes a healthy save with one complete session, then kills, damages,
 * blocks or erases something, and opens the folder again. Values are compared through the storage
 * itself, through the save file read directly, and through the notice that a launch leaves for the
 * player. Each storage has to be gone before the next one opens the same folder, which is why so
 * many of them live in inner blocks.
 */
#include "platform/desktop/storage/SqliteStorage.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "platform/desktop/storage/Files.h"
#include "tests/support/FileSizeLimit.h"
#include "tools/support/TempFolder.h"

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

// The word absent carries no quotes, so it is not JSON and cannot be mistaken for a stored text.
std::string ValueOf(const Storage& storage, std::string_view key, Store store = Store::SaveFile) {
  const std::string* json = storage.Find(store, key);
  return json ? *json : "absent";
}

// The quotes make the text a JSON string, so a length of 900 gives 902 characters.
std::string LongText(int length, char letter = 'x') { return '"' + std::string(length, letter) + '"'; }

class SqliteStorageTest : public testing::Test {
 protected:
  // Close ends the session in full, so a test starts from a finished save. The long deck also puts
  // a run of x into the file, which the damage test searches for.
  void PlayAndQuit(const std::string& coins) {
    SqliteStorage storage(Folder());
    storage.Set(Store::SaveFile, "coins", coins);
    storage.Set(Store::SaveFile, "deck", LongText(20'000));
    storage.Set(Store::Preferences, "flag", "1");
    storage.Close();
  }

  // The write time is kept beside the bytes so that a rewrite with the same content shows too.
  std::map<fs::path, std::pair<std::string, fs::file_time_type>> Snapshot() const {
    std::map<fs::path, std::pair<std::string, fs::file_time_type>> state;
    for (const auto& file : fs::directory_iterator(Folder()))
      state[file] = {*files::Read(file), file.last_write_time()};
    return state;
  }

  const fs::path& Folder() const { return _temp.Path(); }
  fs::path SaveFile() const { return SqliteStorage::SaveFileIn(Folder()); }
  std::optional<std::string> KeptAside() const { return files::Read(Folder() / "save.db.damaged-1"); }

  TempFolder _temp;
};

TEST_F(SqliteStorageTest, KeepsWhatWasCommittedAndNothingElse) {
  // A path step, a quote and an SQL statement in one key: it would do visible harm if it were
  // pasted into a file name or a statement. Both stores get it with different values, which shows
  // that they are kept apart.
  const std::string hostileKey = "../x'); DROP TABLE save_file; --";
  PlayAndQuit("1");
  {
    SqliteStorage storage(Folder());
    storage.Set(Store::SaveFile, hostileKey, "2");
    storage.Set(Store::Preferences, hostileKey, "3");
    storage.Erase(Store::SaveFile, "deck");
    storage.Commit();
    // This comes after the last commit and the storage goes without Close, so the next launch must
    // still read the 1 of the first session.
    storage.Set(Store::SaveFile, "coins", "4");
  }
  SqliteStorage storage(Folder());
  EXPECT_EQ(ValueOf(storage, hostileKey), "2");
  EXPECT_EQ(ValueOf(storage, hostileKey, Store::Preferences), "3");
  EXPECT_EQ(ValueOf(storage, "deck"), "absent");
  EXPECT_EQ(ValueOf(storage, "coins"), "1");
  EXPECT_EQ(storage.TakeNotice(), std::nullopt);
}

TEST_F(SqliteStorageTest, SavingUnchangedValuesTouchesNoFile) {
  PlayAndQuit("1");
  SqliteStorage storage(Folder());
  // Any write would bring the files back.
  fs::remove(SaveFile());
  fs::remove(SqliteStorage::SpareFileIn(Folder()));
  // The value equals the stored one. Commit and Close both get their chance to write, and the
  // folder must stay empty after them.
  storage.Set(Store::SaveFile, "coins", "1");
  storage.Commit();
  storage.Close();
  EXPECT_TRUE(fs::is_empty(Folder()));
}

TEST_F(SqliteStorageTest, AProcessKilledWhileSavingLeavesOneWholeFrame) {
  constexpr int kKeys = 30;
  // The frame number in each value tells which save it came from, and the changing length makes
  // records grow and shrink. Frame 9 gives 9 % 7 = 2, so 1800 letters follow the 9.
  const auto valueAt = [](int frame) { return "[" + std::to_string(frame) + "," + LongText(frame % 7 * 900) + "]"; };
  // The fixed seed repeats the same delays in each run, though the point where a kill strikes
  // still depends on the machine.
  std::mt19937 random(1);
  int lastFrame = 0;
  for (int round = 0; round < 40; ++round) {
    // Half the rounds may strike while the file is still being opened. The others wait for a first commit, so that
    // a slow machine tests the saving too.
    const bool waitsForCommit = round % 2 == 1;
    const pid_t child = fork();
    // A failed fork must end the test here: kill with a pid of -1 would signal every process it
    // may reach.
    ASSERT_GE(child, 0);
    // The child never leaves this block. Its loop has no end, so it cannot run on into the
    // parent's checks, and only the kill stops it.
    if (child == 0) {
      SqliteStorage storage(Folder());
      for (int frame = lastFrame + 1;; ++frame) {
        storage.Set(Store::Preferences, "frame", std::to_string(frame));
        for (int key = 0; key < kKeys; ++key) storage.Set(Store::SaveFile, std::to_string(key), valueAt(frame));
        storage.Commit();
        if (waitsForCommit && frame == lastFrame + 1) {
          // The first frame has to be on disk before the child stops, since the stop is what tells
          // the parent that a commit exists.
          storage.WaitForWrites();
          raise(SIGSTOP);
        }
      }
    }
    if (waitsForCommit) {
      // WUNTRACED lets the wait return when the child stops. Without it the parent would wait for
      // an exit that a stopped child never reaches.
      waitpid(child, nullptr, WUNTRACED);
      kill(child, SIGCONT);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 25'000));
    kill(child, SIGKILL);
    // Waiting for the child's end makes sure that it no longer holds the folder when the parent
    // opens it.
    waitpid(child, nullptr, 0);

    SqliteStorage storage(Folder());
    ASSERT_EQ(storage.TakeNotice(), std::nullopt);
    const std::string* stored = storage.Find(Store::Preferences, "frame");
    // No stored frame means that the kill came before any save was complete. That counts as frame
    // 0, and then all the other keys must be absent as well.
    const int frame = stored ? std::stoi(*stored) : 0;
    ASSERT_GE(frame, lastFrame);
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_EQ(ValueOf(storage, std::to_string(key)), stored ? valueAt(frame) : "absent");
    }
    // The next child counts on from the frame that survived, which may be older than the last one
    // its predecessor committed.
    lastFrame = frame;
  }
  // Without this the test would pass even if no round had ever saved anything.
  EXPECT_GT(lastFrame, 0);
}

TEST_F(SqliteStorageTest, ADamagedFileIsKeptAsideAndTheSpareTakesItsPlace) {
  // The last case turns one x of the deck into a quote. The file keeps its size, but the JSON
  // string now ends too early.
  const std::pair<const char*, void (*)(std::string&)> damages[] = {
      {"emptied", [](std::string& bytes) { bytes.clear(); }},
      {"halved", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
      {"garbage", [](std::string& bytes) { bytes.assign(5000, '?'); }},
      {"one value broken", [](std::string& bytes) { bytes[bytes.find("xxxx")] = '"'; }},
  };
  for (const auto& [name, damage] : damages) {
    for (const bool hasSpare : {true, false}) {
      SCOPED_TRACE(testing::Message() << name << ", spare " << hasSpare);
      // Clears the copy that the case before kept aside, so that this one is again the first and
      // gets the name that KeptAside reads.
      fs::remove_all(Folder());
      PlayAndQuit("7");
      std::string bytes = *files::Read(SaveFile());
      damage(bytes);
      _temp.Write("save.db", bytes);
      // With the same damage in both files there is nothing to restore from, so the storage has to
      // start empty.
      if (!hasSpare) _temp.Write("spare.db", bytes);
      {
        SqliteStorage storage(Folder());
        EXPECT_EQ(storage.TakeNotice(), hasSpare ? StorageNotice::RestoredFromSpare : StorageNotice::StartedFresh);
        storage.Commit();
      }
      EXPECT_EQ(KeptAside(), bytes);
      // A second launch must find a sound file and have nothing left to tell.
      SqliteStorage storage(Folder());
      EXPECT_EQ(storage.TakeNotice(), std::nullopt);
      EXPECT_EQ(ValueOf(storage, "coins"), hasSpare ? "7" : "absent");
    }
  }
}

TEST_F(SqliteStorageTest, AnUnreadableValueIsNotOverwrittenByTheRunThatFoundIt) {
  PlayAndQuit("7");
  SaveContents contents = SaveDatabase(SaveFile()).Read();
  // Valid JSON, so the file itself reads without complaint. Only the code that wants a number can
  // notice, and it says so through ReportUnreadable.
  contents[Store::SaveFile]["coins"] = "\"seven\"";
  SaveDatabase::WriteWhole(SaveFile(), contents);
  const auto damaged = files::Read(SaveFile());

  SqliteStorage storage(Folder());
  // The value is read only after the launch has renewed the spare.
  storage.Commit();
  storage.ReportUnreadable(Store::SaveFile, "coins");
  // Stands for a game that goes on with a default after the failed read. Recovery must bring back
  // the 7 and not this 0.
  storage.Set(Store::SaveFile, "coins", "0");
  storage.Commit();
  ASSERT_TRUE(storage.NeedsRecovery());
  storage.Recover();
  storage.Commit();
  storage.WaitForWrites();

  EXPECT_EQ(ValueOf(storage, "coins"), "7");
  EXPECT_EQ(storage.TakeNotice(), StorageNotice::RestoredFromSpare);
  EXPECT_EQ(KeptAside(), damaged);
}

TEST_F(SqliteStorageTest, AnUnreadableValueThatEveryCopyHoldsCostsOnlyItself) {
  // Here the ordinary session itself saves the bad text, so recovery has no better copy to turn
  // to. It drops coins and keeps the flag.
  PlayAndQuit("\"seven\"");
  SqliteStorage storage(Folder());
  storage.ReportUnreadable(Store::SaveFile, "coins");
  storage.Recover();
  EXPECT_EQ(ValueOf(storage, "coins"), "absent");
  EXPECT_EQ(ValueOf(storage, "flag", Store::Preferences), "1");
}

/// Makes writes fail for real: files cannot grow, as on a full disk.
class FullDisk {
 public:
  // The limit is the present size of the save, so that file must exist already. A save that needs
  // more room then fails.
  explicit FullDisk(const fs::path& folder) : _limit(fs::file_size(SqliteStorage::SaveFileIn(folder))) {}

 private:
  FileSizeLimit _limit;
};

/// Takes the right to write away, from the superuser too.
class ReadOnlyFolder {
 public:
  // Permission bits do not bind root, so a root run also changes its effective user. _wasRoot is
  // set before this body runs, while the old user still applies.
  explicit ReadOnlyFolder(const fs::path& folder) : _folder(folder) {
    constexpr uid_t kNobody = 65534;
    fs::permissions(folder, fs::perms{0555});
    if (_wasRoot) std::ignore = seteuid(kNobody);
  }
  // Root comes back first, because the other user does not own the folder and could not change its
  // permissions.
  ~ReadOnlyFolder() {
    if (_wasRoot) std::ignore = seteuid(0);
    fs::permissions(_folder, fs::perms::owner_all);
  }

 private:
  fs::path _folder;
  bool _wasRoot = geteuid() == 0;
};

template <class Obstacle>
class FailedWriteTest : public SqliteStorageTest {};
using Obstacles = testing::Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(FailedWriteTest, Obstacles);

TYPED_TEST(FailedWriteTest, TellsOnceKeepsTheOldSaveAndTriesAgainAtTheNextSave) {
  this->PlayAndQuit("1");
  // Comes after the first session, which needs to write and whose save FullDisk measures. The
  // optional lets the test lift the obstacle midway.
  std::optional<TypeParam> obstacle(this->Folder());
  SqliteStorage storage(this->Folder());
  storage.Set(Store::SaveFile, "deck", LongText(200'000));
  for (const char* coins : {"2", "3"}) {
    storage.Set(Store::SaveFile, "coins", coins);
    storage.Commit();
  }
  // Both commits must have failed before the obstacle goes, or a late write could still succeed.
  storage.WaitForWrites();
  obstacle.reset();
  EXPECT_EQ(storage.TakeNotice(), StorageNotice::WriteFailed);
  EXPECT_EQ(storage.TakeNotice(), std::nullopt);
  EXPECT_EQ(SaveDatabase(this->SaveFile()).Read()[Store::SaveFile]["coins"], "1");

  // Memory already holds 3, so this changes nothing, yet the commit must try again. It also has to
  // bring the deck, which is not set a second time.
  storage.Set(Store::SaveFile, "coins", "3");
  storage.Commit();
  storage.WaitForWrites();
  SaveContents onDisk = SaveDatabase(this->SaveFile()).Read();
  EXPECT_EQ(onDisk[Store::SaveFile]["coins"], "3");
  EXPECT_EQ(onDisk[Store::SaveFile]["deck"], LongText(200'000));
}

TEST_F(SqliteStorageTest, AFolderThatCannotBeMadeIsReportedAndTriedAgain) {
  _temp.Write("blocked", "a file in the folder's way");
  SqliteStorage storage(Folder() / "blocked/data");
  storage.Set(Store::SaveFile, "coins", "1");
  storage.Commit();
  storage.WaitForWrites();
  EXPECT_EQ(storage.TakeNotice(), StorageNotice::WriteFailed);
  fs::remove(Folder() / "blocked");
  // The way is free now, so Close alone must make the folders and write what failed before.
  storage.Close();
  EXPECT_TRUE(fs::exists(SqliteStorage::SaveFileIn(Folder() / "blocked/data")));
}

TEST_F(SqliteStorageTest, ASecondGameIsRefusedAndTouchesNothing) {
  PlayAndQuit("1");
  const SqliteStorage first(Folder());
  // Taken while the first game is open, so only the second one could cause a difference.
  const auto before = Snapshot();
  EXPECT_THROW(SqliteStorage{Folder()}, StorageError);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(SqliteStorageTest, NothingWritesTheOldStateBackAfterAnErase) {
  PlayAndQuit("1");
  {
    SqliteStorage storage(Folder());
    storage.EraseEverything();
    // Setting, committing and closing after the erase must all leave the disk alone; the next
    // launch sees a new install without a notice.
    storage.Set(Store::SaveFile, "coins", "1");
    storage.Commit();
    storage.Close();
  }
  SqliteStorage storage(Folder());
  EXPECT_EQ(ValueOf(storage, "coins"), "absent");
  EXPECT_EQ(ValueOf(storage, "flag", Store::Preferences), "absent");
  EXPECT_EQ(storage.TakeNotice(), std::nullopt);
}

}  // namespace
}  // namespace vesk::platform
