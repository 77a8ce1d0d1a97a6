/*
 * Keeps each store as an SQLite table of keys and JSON texts, and turns SQLite's status codes into
 * exceptions. A whole file is built as a draft through a connection of its own, filled by the same
 * `Write` that patches an open file, closed, and only then put in place. `Read` checks the file
 * before it collects the rows. Statements are local to single calls, so they are finalized before
 * their connection closes.
 */
#include "platform/desktop/storage/SaveDatabase.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/desktop/storage/Files.h"

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

/// How long to wait for a reader from outside, such as a backup tool.
constexpr int kBusyTimeoutMs = 200;

constexpr std::pair<Store, std::string_view> kTables[] = {
    {Store::SaveFile, "save_file"}, {Store::Preferences, "preferences"}, {Store::CloudCache, "cloud_cache"}};

// Sorts failures into two kinds that callers treat differently: damage can be answered with
// another copy, while a busy file or one that cannot be opened says nothing against its contents.
void Check(sqlite3* connection, int status) {
  switch (status) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // Our statements are fixed, so this is a missing table or column.
      throw DamagedSave(sqlite3_errmsg(connection));
    default: throw std::runtime_error(sqlite3_errmsg(connection));
  }
}

class Statement {
 public:
  Statement(sqlite3* connection, const std::string& sql) : _connection(connection) {
    sqlite3_stmt* statement = nullptr;
    Check(_connection, sqlite3_prepare_v2(_connection, sql.c_str(), -1, &statement, nullptr));
    _statement.reset(statement);
  }

  bool NextRow() {
    const int status = sqlite3_step(_statement.get());
    Check(_connection, status);
    return status == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    // The byte count is asked for after the text, so it measures the UTF-8 form. A NULL column
    // becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : std::string();
  }

  bool Flag(int column) const { return sqlite3_column_int(_statement.get(), column) != 0; }

  // Binds in order from ?1, so `Run({key, value})` fills ?1 and ?2. SQLITE_STATIC makes SQLite
  // keep pointers and no copies, so the texts must outlive the step. The reset readies the
  // statement for the next key.
  void Run(std::initializer_list<std::string_view> parameters) {
    int index = 0;
    for (const std::string_view text : parameters) {
      Check(_connection,
            sqlite3_bind_text64(_statement.get(), ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    NextRow();
    sqlite3_reset(_statement.get());
  }

 private:
  sqlite3* _connection;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

// "save.db" gives "save.db-journal", the name that SQLite itself uses for the rollback journal.
fs::path JournalOf(const fs::path& file) { return fs::path(file) += "-journal"; }

}  // namespace

SaveKeys KeysOf(const SaveContents& contents) {
  SaveKeys keys;
  for (const auto& [store, table] : kTables) {
    for (const auto& [key, value] : contents[store]) keys[store].insert(key);
  }
  return keys;
}

// Without the create flag a missing file is an error, not a new empty database.
SaveDatabase::SaveDatabase(const fs::path& file) : SaveDatabase(file, SQLITE_OPEN_READWRITE) {}

SaveDatabase::SaveDatabase(const fs::path& file, int flags) : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(fs::absolute(file).c_str(), &connection, flags, nullptr);
  // SQLite can give a handle even when opening fails. It is owned before the check, so that it is
  // closed when the check throws.
  _connection.reset(connection);
  Check(connection, status);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  Execute("PRAGMA synchronous = FULL");
}

void SaveDatabase::WriteWhole(const fs::path& file, const SaveContents& contents) {
  // Tables in a draft left by an interrupted run would make CREATE TABLE fail.
  Remove(files::DraftOf(file));
  {
    SaveDatabase draft(files::DraftOf(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // A draft counts for nothing until it is published, which syncs it.
    draft.Execute("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
    for (const auto& [store, table] : kTables) {
      draft.Execute(fmt::format("CREATE TABLE {} (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", table));
    }
    draft.Write(contents, KeysOf(contents));
  }
  // A journal of the old file would be played back into the new one.
  fs::remove(JournalOf(file));
  files::Publish(file);
}

void SaveDatabase::Remove(const fs::path& file) {
  fs::remove(file);
  fs::remove(JournalOf(file));
}

SaveContents SaveDatabase::Read() {
  // The check stops at the first problem; a whole file gives the single row "ok".
  Statement verdict(_connection.get(), "PRAGMA integrity_check(1)");
  if (!verdict.NextRow() || verdict.Text(0) != "ok") throw DamagedSave(verdict.Text(0));

  SaveContents contents;
  for (const auto& [store, table] : kTables) {
    Statement rows(_connection.get(), fmt::format("SELECT key, value, json_valid(value) FROM {}", table));
    while (rows.NextRow()) {
      if (!rows.Flag(2)) throw DamagedSave(fmt::format("the value of \"{}\" is not JSON", rows.Text(0)));
      contents[store][rows.Text(0)] = rows.Text(1);
    }
  }
  return contents;
}

void SaveDatabase::Write(const SaveContents& contents, const SaveKeys& keys) {
  // Takes the write lock at once, so another writer is met here and not half way through. It
  // stands outside the `try` because a failed BEGIN leaves no transaction to roll back.
  Execute("BEGIN IMMEDIATE");
  try {
    for (const auto& [store, table] : kTables) {
      if (keys[store].empty()) continue;
      Statement put(_connection.get(),
                    fmt::format("INSERT INTO {} VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2", table));
      Statement erase(_connection.get(), fmt::format("DELETE FROM {} WHERE key = ?1", table));
      // A key without an entry in `contents` is deleted: with keys a and b and contents of only a
      // = 1, a is inserted or updated and b goes.
      for (const std::string& key : keys[store]) {
        if (const auto entry = contents[store].find(key); entry != contents[store].end()) {
          put.Run({key, entry->second});
        } else {
          erase.Run({key});
        }
      }
    }
    Execute("COMMIT");
  } catch (...) {
    // Not through `Execute`, whose exception would take the place of the one being handled.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SaveDatabase::Execute(const std::string& sql) {
  Check(_connection.get(), sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

}  // namespace vesk::platform
