#include <fmt/core.h>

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

/// An expected object need name only the members that matter.
bool Matches(const Answer& value, const Answer& expected) {
  if (!value.is_object() || !expected.is_object()) return value == expected;
  for (const auto& [name, member] : expected.items()) {
    if (!value.contains(name) || !Matches(value[name], member)) return false;
  }
  return true;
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

}  // namespace

void AddSaveCommands(CommandTable& table) {
  table.Add("saved", Saved);
  table.Add("store", Plant<platform::Store::SaveFile>);
  table.Add("pref", Plant<platform::Store::Preferences>);
}

}  // namespace vesk
