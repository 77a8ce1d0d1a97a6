/*
 * Gives scripts control over time, the app's life cycle and the online services. Each command
 * reads its arguments, refuses what is left over or malformed, and only then acts on the session.
 */
#include <fmt/core.h>

#include <cmath>

#include "tools/playtest/CommandTable.h"
#include "tools/playtest/commands/Commands.h"

namespace vesk {
namespace {

void Wait(PlaySession& session, Arguments& arguments, Answer&) {
  const double seconds = arguments.Seconds();
  arguments.End();
  session.Wait(seconds);
}

TimeSpan ReadSpan(Arguments& arguments) {
  static const std::map<char, TimeSpan (*)(double)> kUnits = {{'s', TimeSpan::FromSeconds},
                                                              {'m', TimeSpan::FromMinutes},
                                                              {'h', TimeSpan::FromHours},
                                                              {'d', TimeSpan::FromDays}};
  constexpr double kLargestCount = 1e6;

  // strtod needs a terminated string, which a view does not promise. The copy must also outlive
  // `unit`, which points into it.
  const std::string word(arguments.Word("a span such as +36h"));
  char* unit = nullptr;
  const double count = std::strtod(word.c_str(), &unit);
  // Some number must have been read, with exactly one character after it. "+36h" passes, while "h"
  // has no number, "36" no unit and "36hh" a letter too many.
  const bool isOneLetterLeft = unit != word.c_str() && unit == &word.back();
  // The negated comparison also refuses NaN, which strtod reads from a word such as "nand".
  if (!isOneLetterLeft || !kUnits.contains(*unit) || !(std::abs(count) <= kLargestCount)) {
    throw PlayError(fmt::format("expected a span such as +36h or -90m, not '{}'", word));
  }
  return kUnits.at(*unit)(count);
}

void Clock(PlaySession& session, Arguments& arguments, Answer&) {
  const TimeSpan span = ReadSpan(arguments);
  arguments.End();
  session.MoveClock(span);
}

void Service(PlaySession& session, Arguments& arguments, Answer&) {
  using platform::ServiceMode;
  static const std::map<std::string_view, ServiceMode> kModes = {
      {"ok", ServiceMode::Ok}, {"fail", ServiceMode::Fail}, {"hang", ServiceMode::Hang}};

  const std::string_view service = arguments.Word("a service");
  const std::string_view mode = arguments.Word("ok, fail or hang");
  arguments.End();
  // Checked first because at() would throw an exception of another type, without this message.
  if (!kModes.contains(mode)) throw PlayError(fmt::format("expected ok, fail or hang, not '{}'", mode));
  session.SetServiceMode(service, kModes.at(mode));
}

// Turns a session method without arguments into a function of the shape that the table takes.
template <void (PlaySession::*Action)()>
void Plain(PlaySession& session, Arguments& arguments, Answer&) {
  arguments.End();
  (session.*Action)();
}

}  // namespace

void AddDeviceCommands(CommandTable& table) {
  table.Add("wait", Wait);
  table.Add("background", Plain<&PlaySession::Background>);
  table.Add("foreground", Plain<&PlaySession::Foreground>);
  table.Add("relaunch", Plain<&PlaySession::Relaunch>);
  table.Add("kill", Plain<&PlaySession::KillAndLaunch>);
  table.Add("clock", Clock);
  table.Add("service", Service);
}

}  // namespace vesk
