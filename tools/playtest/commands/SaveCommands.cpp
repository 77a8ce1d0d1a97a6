#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Engine.h"
#include "platform/desktop/online/JsonLinesLog.h"
#include "tools/playtest/CommandTable.h"
#include "tools/playtest/SaveOnDisk.h"
#include "tools/playtest/commands/Commands.h"

namespace vesk {
namespace {

Answer ReadJson(Arguments& arguments) {
  const std::string_view text = arguments.Rest("a JSON value");
  Answer json = Answer::parse(text, nullptr, false);
  if (json.is_discarded()) throw PlayError(fmt::format("'{}' is not JSON", text));
  return json;
}

/// An expected object need name only the members that matter, also as an item of an array of the same length.
bool Matches(const Answer& value, const Answer& expected) {
  if (value.is_array() && expected.is_array()) {
    if (value.size() != expected.size()) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!Matches(value[i], expected[i])) return false;
    }
    return true;
  }
  if (!value.is_object() || !expected.is_object()) return value == expected;
  for (const auto& [name, member] : expected.items()) {
    if (!value.contains(name) || !Matches(value[name], member)) return false;
  }
  return true;
}

/// The lines of one service's file, the older file first.
std::vector<Answer> ReadLines(const std::filesystem::path& file) {
  std::vector<Answer> lines;
  for (const auto& path : {platform::JsonLinesLog::RotatedOf(file), file}) {
    std::ifstream stream(path);
    for (std::string line; std::getline(stream, line);) lines.push_back(Answer::parse(line));
  }
  return lines;
}

std::vector<Answer> ServiceLines(PlaySession& session, Arguments& arguments) {
  if (session.IsRunning()) Platform().WaitForGathered();
  const std::string service(arguments.Word("a service: main, second, third or attribution"));
  if (service != "main" && service != "second" && service != "third" && service != "attribution") {
    throw PlayError(fmt::format("'{}' is no analytics service", service));
  }
  return ReadLines(std::filesystem::path(session.Options().dataDir) / "analytics" / (service + ".jsonl"));
}

void Logged(PlaySession& session, Arguments& arguments, Answer& answer) {
  const std::vector<Answer> lines = ServiceLines(session, arguments);
  answer["count"] = lines.size();
  if (arguments.IsEmpty()) return;
  const Answer expected = ReadJson(arguments);
  const auto found = std::ranges::find_if(lines, [&](const Answer& line) { return Matches(line, expected); });
  if (found == lines.end())
    throw PlayError(fmt::format("no line of {} lines is like {}", lines.size(), expected.dump()));
  answer["line"] = *found;
}

void Unlogged(PlaySession& session, Arguments& arguments, Answer&) {
  const std::vector<Answer> lines = ServiceLines(session, arguments);
  const Answer expected = arguments.IsEmpty() ? Answer() : ReadJson(arguments);
  for (const Answer& line : lines) {
    if (expected.is_null() || Matches(line, expected)) throw PlayError(fmt::format("a line is {}", line.dump()));
  }
}

void Scheduled(PlaySession& session, Arguments& arguments, Answer& answer) {
  std::ifstream stream(std::filesystem::path(session.Options().dataDir) / "notifications.json");
  const Answer schedule = stream ? Answer::parse(stream) : Answer();
  if (!arguments.IsEmpty() && !Matches(schedule, ReadJson(arguments))) {
    throw PlayError(fmt::format("the schedule is {}", schedule.dump()));
  }
  answer["schedule"] = schedule;
}

void Saved(PlaySession& session, Arguments& arguments, Answer& answer) {
  const std::string key(arguments.Word("a key"));
  session.WaitForDisk();
  const Answer value = Answer::parse(ReadSaved(session.Options().dataDir, key).value_or("null"));
  if (!arguments.IsEmpty() && !Matches(value, ReadJson(arguments))) {
    throw PlayError(fmt::format("'{}' holds {}", key, value.dump()));
  }
  answer["value"] = value;
}

template <platform::Store kStore>
void Plant(PlaySession& session, Arguments& arguments, Answer&) {
  const std::string key(arguments.Word("a key"));
  session.Plant(kStore, key, ReadJson(arguments).dump());
}

/// A value that a start writes, as a `pref` or `store` line would.
struct Planting {
  platform::Store store;
  std::string_view key;
  std::string_view json;
};

/// Past the consent, the opening and the tutorial's first battle.
constexpr Planting kReturning[] = {
    {platform::Store::Preferences, "GDPR_OK", "0"},
    {platform::Store::Preferences, "CheckOpening", "1"},
    {platform::Store::Preferences, "IsTutorialBattle", "1"},
    {platform::Store::Preferences, "IsTutorialEnded", "1"},
};

/// What keeps the launch free of pop-ups on the day of the default `--now`: the login bonus was taken on a day still
/// to come, as after the clock has been set back, and the endless offer has begun and shown itself that morning.
constexpr Planting kQuietDay[] = {
    {platform::Store::SaveFile, "LAST_OPEN_TIME", R"("2027-01-03T23:59:59")"},
    {platform::Store::SaveFile, "LAST_LOGIN_OPEN_TIME", R"("2031-01-01T00:00:00")"},
    {platform::Store::SaveFile, "ENDLESS_OFFER_INIT_TIME", R"("2027-01-04T08:00:00")"},
    {platform::Store::SaveFile, "ENDLESS_OFFER_LAST_OPEN_TIME", R"("2027-01-04T08:00:00")"},
};

/// Writes what a named start's lines of `pref` and `store` would, so that scripts need not repeat them.
void Start(PlaySession& session, Arguments& arguments, Answer&) {
  const std::string_view name = arguments.Word("a start: returning or quiet");
  arguments.End();
  if (name != "returning" && name != "quiet")
    throw PlayError(fmt::format("expected returning or quiet, not '{}'", name));
  for (const Planting& planting : kReturning)
    session.Plant(planting.store, std::string(planting.key), std::string(planting.json));
  if (name == "returning") return;
  for (const Planting& planting : kQuietDay)
    session.Plant(planting.store, std::string(planting.key), std::string(planting.json));
}

/// Sets one value of the remote configuration, which the next launch fetches.
void Remote(PlaySession& session, Arguments& arguments, Answer&) {
  const std::string key(arguments.Word("a key"));
  const Answer value = ReadJson(arguments);
  const std::filesystem::path file = std::filesystem::path(session.Options().dataDir) / "remote-config.json";
  Answer values = Answer::object();
  if (std::ifstream stream(file); stream) values = Answer::parse(stream, nullptr, false);
  if (!values.is_object()) values = Answer::object();
  values[key] = value;
  std::ofstream(file) << values.dump(2) << '\n';
}

}  // namespace

void AddSaveCommands(CommandTable& table) {
  table.Add("saved", Saved);
  table.Add("store", Plant<platform::Store::SaveFile>);
  table.Add("pref", Plant<platform::Store::Preferences>);
  table.Add("start", Start);
  table.Add("remote", Remote);
  table.Add("logged", Logged);
  table.Add("unlogged", Unlogged);
  table.Add("scheduled", Scheduled);
}

}  // namespace vesk
