/// The words of the script language, and the running of scripts.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "tools/playtest/Arguments.h"
#include "tools/playtest/PlayError.h"
#include "tools/playtest/PlaySession.h"

namespace vesk {

using Answer = nlohmann::ordered_json;

class CommandTable {
 public:
  /// It adds what it has to tell to the answer, and throws to fail.
  using Command = std::function<void(PlaySession&, Arguments&, Answer&)>;
  enum class OnFailure { Stop, GoOn };

  /// With all the commands there are.
  explicit CommandTable(PlaySession& session);

  void Add(std::string name, Command command);

  /// Null for a line with no command on it.
  Answer Run(std::string_view line);
  /// Writes one line of JSON for each command, at once. False if any failed.
  bool RunScript(std::istream& script, std::ostream& answers, OnFailure onFailure);

 private:
  PlaySession& _session;
  std::map<std::string, Command, std::less<>> _commands;
};

}  // namespace vesk
