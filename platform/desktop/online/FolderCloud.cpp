/*
 * Holds keyed values in memory with a copy in the storage, and reconciles them with a shared JSON
 * file key by key, where the later `writtenAt` wins. Requests are answered through the main
 * thread's queue, and loading and pushing succeed only after a sign-in. `_cache`, `_unpushed` and
 * `_hasUnpushed` belong to the main thread, and `_pushed` to the pushing thread once pushes begin.
 * The two sides meet only in `_pushRequest`, under its mutex, and in the result that is posted
 * back.
 */
#include "platform/desktop/online/FolderCloud.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Storage.h"
#include "platform/desktop/storage/Files.h"
#include "platform/desktop/storage/FolderLock.h"

namespace vesk::platform {
namespace {

using Json = nlohmann::json;

/// The member under which each kind of `CloudValue` is written, in the variant's order.
constexpr const char* kKindNames[] = {"int", "flag", "ticks", "text"};
constexpr const char* kWrittenAt = "writtenAt";
/// Far beyond any real clock, and far enough from overflow to count on from.
constexpr std::int64_t kLatestWrite = std::int64_t{1} << 62;
/// A clock counts in 100 ns from the first midnight of year 1.
constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::int64_t kMicrosecondsBefore1970 = Clock::kSecondsBefore1970 * 1'000'000;

// The member's name carries the kind, so a flag set at 5 becomes `{"flag":true,"writtenAt":5}`.
Json ToJson(const FolderCloud::Entry& entry) {
  Json json{{kWrittenAt, entry.writtenAt}};
  std::visit([&](const auto& value) { json[kKindNames[entry.value.index()]] = value; }, entry.value);
  return json;
}

// Tries the kinds in the variant's order, one instantiation for each, and takes the first member
// that is present. `{"writtenAt":5}` runs past the last kind and throws.
template <std::size_t kKind = 0>
CloudValue ValueFrom(const Json& json) {
  if constexpr (kKind == std::variant_size_v<CloudValue>) {
    throw std::runtime_error("an entry has no value");
  } else {
    const auto member = json.find(kKindNames[kKind]);
    if (member == json.end()) return ValueFrom<kKind + 1>(json);
    // Without this, the conversion to an integer would quietly cut 1.5 down to 1.
    if (member->is_number_float()) throw std::runtime_error("an entry holds a fraction");
    return member->template get<std::variant_alternative_t<kKind, CloudValue>>();
  }
}

FolderCloud::Entry EntryFrom(const Json& json) {
  const Json& writtenAt = json.at(kWrittenAt);
  // A time in quotes or with a fraction is refused, not converted. The upper bound leaves room for
  // `Set`, which adds one to a stored stamp.
  if (!writtenAt.is_number_integer() || writtenAt > kLatestWrite) throw std::runtime_error("an entry has no time");
  return {ValueFrom(json), writtenAt.get<std::int64_t>()};
}

// A file that does not exist gives no entries, but one bad entry rejects the whole text. Callers
// thus get everything or an exception, never a part.
FolderCloud::Entries Parse(const std::optional<std::string>& text) {
  FolderCloud::Entries entries;
  if (!text) return entries;
  const Json json = Json::parse(*text);
  if (!json.is_object()) throw std::runtime_error("the file is not a JSON object");
  for (const auto& [key, entry] : json.items()) entries[key] = EntryFrom(entry);
  return entries;
}

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw. An indent of
// -1 keeps everything on one line.
std::string Print(const Json& json, int indent = -1) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

/// `Print(ToJson(entry))`, written straight out for a text that JSON takes as it is, such as Base64: a save writes
/// many, and long ones.
std::string RowOf(const FolderCloud::Entry& entry) {
  const auto* text = std::get_if<std::string>(&entry.value);
  const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
  if (!text || !std::ranges::all_of(*text, isPlain)) return Print(ToJson(entry));
  // The value comes before the time because `Json` sorts its members by name, so both ways of
  // writing give the same row: "ab" at 7 is `{"text":"ab","writtenAt":7}`.
  return fmt::format(R"({{"{}":"{}","{}":{}}})", kKindNames[entry.value.index()], *text, kWrittenAt, entry.writtenAt);
}

std::int64_t MicrosecondsSince1970(const Clock& clock) {
  return clock.UtcTicks() / kTicksPerMicrosecond - kMicrosecondsBefore1970;
}

// Calling an empty `std::function` throws, so a callback that was not set is skipped.
template <class Callback, class... Args>
void Notify(const Callback& callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace

FolderCloud::FolderCloud(std::filesystem::path folder, Storage& storage, MainThread& mainThread, const Clock& clock)
    : _folder(std::move(folder)), _storage(storage), _mainThread(mainThread), _clock(clock) {
  for (const std::string& key : storage.Keys(Store::CloudCache)) {
    try {
      // The right side is evaluated first, so a row that throws leaves no blank entry under its
      // key.
      _cache[key] = EntryFrom(Json::parse(*storage.Find(Store::CloudCache, key)));
    } catch (const std::exception& error) {
      Log(LogLevel::Warning, fmt::format("The cached cloud value \"{}\" is ignored: {}", key, error.what()));
    }
  }
  // The first push merges this whole copy, since `_hasUnpushed` starts true. That is how an
  // earlier run's writes go out although `_unpushed` is still empty.
  _pushed = _cache;
}

void FolderCloud::Initialize(Options options) {
  _options = options;
  // Nothing is asked of the cloud yet, so this is answered in every mode.
  _mainThread.Post([this] {
    Notify(_listener.initialized);
    if (_options.autoSignIn) SignIn(_options.autoCloudLoad, {});
  });
}

// `signedInChanged` is sent only for the first success, while `done` hears of each attempt. `Load`
// queues its own answer, so its result comes after `done`.
void FolderCloud::SignIn(bool autoCloudLoad, std::function<void(bool)> done) {
  AnswerLater([this, autoCloudLoad, done = std::move(done)] {
    const bool success = Attempt("sign-in", [this] { std::filesystem::create_directories(_folder); });
    if (!success) {
      Notify(_listener.signInFailed);
    } else if (!std::exchange(_isSignedIn, true)) {
      Notify(_listener.signedInChanged, true);
    }
    Notify(done, success);
    if (success && autoCloudLoad) Load();
  });
}

void FolderCloud::Load() {
  AnswerLater([this] {
    // The conditions are tested when the answer runs, not when `Load` is called, so a sign-in
    // queued earlier counts. `newValues` is sent from within the merge, before `loadComplete`.
    const bool success = _isSignedIn && _options.cloudSave && Attempt("load", [this] { MergeFromCloud(); });
    Notify(_listener.loadComplete, success);
  });
}

void FolderCloud::Push() {
  // The whole push is held back, not just its answer, so it sends what the cache holds when it is
  // released.
  if (_mode == ServiceMode::Hang) return AnswerLater([this] { Push(); });
  // In a mode that fails, the attempt fails at once, and is logged as any failure is.
  if (!_isSignedIn || !_options.cloudSave || !Attempt("push", [] {})) {
    return AnswerLater([this] { Notify(_listener.saveComplete, false); });
  }
  // The frame only copies the cache. The file is merged and written on the pushing thread, which is waited for when
  // the cloud goes, since no frame follows the push that is asked for at quit.
  {
    const std::lock_guard lock(_pushMutex);
    for (const std::string& key : _unpushed) _pushRequest.changes[key] = _cache.at(key);
    // Requests add up until a round takes them: two pushes before it make one merge and two
    // answers. With `|=`, a push that has nothing new cannot cancel a merge still due.
    _pushRequest.isMergeDue |= std::exchange(_hasUnpushed, false);
    ++_pushRequest.answersOwed;
  }
  _unpushed.clear();
  _pushing.Request();
}

void FolderCloud::PushRound() {
  PushRequest request;
  {
    const std::lock_guard lock(_pushMutex);
    // Taken whole, so the lock is free during the file work and a frame never waits for the disk
    // here.
    request = std::exchange(_pushRequest, {});
  }
  // Applied before the merge, so the changes survive a failure in `_pushed`. A retry then needs
  // only `_hasUnpushed`, not the keys again.
  for (auto& [key, entry] : request.changes) _pushed[key] = std::move(entry);
  std::optional<std::string> failure;
  try {
    if (request.isMergeDue) MergeIntoCloud();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // The flag and the listener belong to the main thread, so the outcome is handed over by value.
  _mainThread.Post([this, failure, answers = request.answersOwed] {
    if (failure) {
      Log(LogLevel::Warning, fmt::format("Cloud push failed: {}", *failure));
      _hasUnpushed = true;
    }
    for (int answer = 0; answer < answers; ++answer) Notify(_listener.saveComplete, !failure);
  });
}

std::optional<CloudValue> FolderCloud::Find(const std::string& key) const {
  const auto entry = _cache.find(key);
  if (entry == _cache.end()) return std::nullopt;
  return entry->second.value;
}

void FolderCloud::Set(const std::string& key, CloudValue value) {
  const auto old = _cache.find(key);
  // An equal value keeps its old stamp and causes no push.
  if (old != _cache.end() && old->second.value == value) return;
  // Keeps stamps rising even when the clock goes back: over an entry from 500, a write at 400 is
  // stamped 501 and still wins the merges.
  const std::int64_t earliest = old == _cache.end() ? 0 : old->second.writtenAt + 1;
  Keep(key, {std::move(value), std::max(MicrosecondsSince1970(_clock), earliest)});
  _unpushed.insert(key);
  _hasUnpushed = true;
}

void FolderCloud::SetMode(ServiceMode mode) {
  _mode = mode;
  // The list is emptied before the loop, because `AnswerLater` appends to it again if the new mode
  // is `Hang` too.
  for (auto& answer : std::exchange(_hanging, {})) AnswerLater(std::move(answer));
}

void FolderCloud::AnswerLater(std::function<void()> answer) {
  if (_mode == ServiceMode::Hang) {
    _hanging.push_back(std::move(answer));
  } else {
    _mainThread.Post(std::move(answer));
  }
}

// A mode other than `Ok` throws before `request` runs, so simulated and real failures share one
// log line and one result.
bool FolderCloud::Attempt(std::string_view what, const std::function<void()>& request) {
  try {
    if (_mode != ServiceMode::Ok) throw std::runtime_error("the service cannot be reached");
    request();
    return true;
  } catch (const std::exception& error) {
    Log(LogLevel::Warning, fmt::format("Cloud {} failed: {}", what, error.what()));
    return false;
  }
}

void FolderCloud::MergeFromCloud() {
  std::vector<std::string> changed;
  // The file is parsed in full before the first `Keep`, so a damaged one changes nothing here.
  for (auto& [key, entry] : Parse(files::Read(FileIn(_folder)))) {
    // A tie keeps the local entry: against a local 500, a cloud entry from 500 is skipped and one
    // from 501 is taken.
    if (const auto mine = _cache.find(key); mine != _cache.end() && mine->second.writtenAt >= entry.writtenAt) continue;
    // Not marked as unpushed, since the cloud has it already. The older entry in `_pushed` loses
    // to it by its stamp.
    Keep(key, std::move(entry));
    changed.push_back(key);
  }
  if (!changed.empty()) Notify(_listener.newValues, changed);
}

void FolderCloud::MergeIntoCloud() {
  // Held from the read to the write, or an entry merged by another holder in between would be
  // overwritten.
  const FolderLock lock(_folder, FolderLock::IfTaken::Wait);
  const std::filesystem::path file = FileIn(_folder);
  // Read outside the `try`, so a file that cannot be read fails the push. Only one that cannot be
  // parsed is set aside, and then `merged` starts empty.
  const std::optional<std::string> text = files::Read(file);
  Entries merged;
  try {
    merged = Parse(text);
  } catch (const std::exception&) {
    Log(LogLevel::Warning, fmt::format("The damaged cloud file is kept as {}", files::KeepAside(file).string()));
  }
  for (const auto& [key, entry] : _pushed) {
    // A key new to the cloud starts with a stamp of 0, which any entry stamped 0 or later
    // replaces. On a tie this side's entry is written.
    if (Entry& theirs = merged[key]; entry.writtenAt >= theirs.writtenAt) theirs = entry;
  }
  Json json = Json::object();
  for (const auto& [key, entry] : merged) json[key] = ToJson(entry);
  files::WriteWhole(file, Print(json, 1));
}

void FolderCloud::Keep(const std::string& key, Entry entry) {
  // The row is made first, since the next line moves the entry away.
  _storage.Set(Store::CloudCache, key, RowOf(entry));
  _cache[key] = std::move(entry);
}

}  // namespace vesk::platform
