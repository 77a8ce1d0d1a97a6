#include "tools/playtest/CommandTable.h"
#include "tools/playtest/commands/Commands.h"

namespace vesk {
namespace {

void Wait(PlaySession& session, Arguments& arguments, Answer&) {
  const double seconds = arguments.Seconds();
  arguments.End();
  session.Wait(seconds);
}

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
}

}  // namespace vesk
