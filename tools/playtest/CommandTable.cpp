/*
 * Turns each line of script into one JSON answer. The constructor has every group of commands
 * enter itself through `Add`; `Run` looks up the first word and passes the session and the other
 * words on. A standard exception from a command becomes an answer whose `ok` is false, so
 * `RunScript` can go on to the next line.
 */
#include "tools/playtest/CommandTable.h"

#include <istream>
#include <ostream>

#include "engine/core/Log.h"
#include "tools/playtest/commands/Commands.h"

namespace vesk {

CommandTable::CommandTable(PlaySession& session) : _session(session) {
  AddBotCommands(*this);
  AddDeviceCommands(*this);
  AddInputCommands(*this);
  AddSaveCommands(*this);
  AddScreenCommands(*this);
}

// `emplace` keeps the first command of a name; adding the name again changes nothing.
void CommandTable::Add(std::string name, Command command) { _commands.emplace(std::move(name), std::move(command)); }

Answer CommandTable::Run(std::string_view line) {
  Arguments arguments(line);
  if (arguments.IsEmpty()) return nullptr;
  try {
    const std::string_view name = arguments.Word("a command");
    const auto command = _commands.find(name);
    if (command == _commands.end()) throw PlayError("unknown command '" + std::string(name) + "'");
    Answer answer{{"ok", true}};
    command->second(_session, arguments, answer);
    return answer;
  } catch (const std::exception& error) {
    // A fresh answer, so whatever the command had added before it failed is dropped.
    return {{"ok", false}, {"error", error.what()}};
  }
}

bool CommandTable::RunScript(std::istream& script, std::ostream& answers, OnFailure onFailure) {
  bool hasSucceeded = true;
  int lineNumber = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank lines and comments count too, so the number in the log matches the script.
    ++lineNumber;
    const Answer answer = Run(line);
    if (answer.is_null()) continue;
    // Text that is not valid UTF-8 is replaced rather than making `dump` throw, and `std::endl`
    // flushes for a reader that waits on each answer.
    answers << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    if (answer["ok"]) continue;

    LogError("line " + std::to_string(lineNumber) + " failed: " + line);
    hasSucceeded = false;
    if (onFailure == OnFailure::Stop) break;
  }
  return hasSucceeded;
}

}  // namespace vesk
