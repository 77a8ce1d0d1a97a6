/*
 * Lets a script hand the game to a bot. Each command reads and checks all its arguments before it
 * makes a bot, so a malformed line plays nothing. Autoplay collects one report a battle in the
 * answer, while the monkey reports only by failing.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/core/Numbers.h"
#include "tools/playtest/CommandTable.h"
#include "tools/playtest/bots/AutoPlayer.h"
#include "tools/playtest/bots/Monkey.h"
#include "tools/playtest/commands/Commands.h"

namespace vesk {
namespace {

/// Several times what any story takes. Beyond it the player is stuck.
constexpr int kMostBattlesInAStory = 500;

// Zero passes and plays nothing. NaN is refused too, as it differs from its own floor.
int ReadCount(Arguments& arguments, std::string_view what) {
  const double count = arguments.Number(what);
  if (count < 0 || count != std::floor(count)) throw PlayError(fmt::format("expected {}, not {}", what, count));
  return ToInt(count);
}

Answer AnswerOf(const BattleReport& report) {
  // Seconds keep one decimal: 83.26 becomes 832.6, then 833, then 83.3.
  return {{"story", report.story},       {"rank", report.rank},     {"battle", report.battle},
          {"tutorial", report.tutorial}, {"won", report.won},       {"seconds", RoundToEven(report.seconds * 10) / 10},
          {"coins", report.coins},       {"bought", report.bought}, {"crowd", {report.playerCrowd, report.enemyCrowd}},
          {"heroes", report.heroes}};
}

void PlayUntilStory(AutoPlayer& player, int story, Answer& battles) {
  while (AutoPlayer::Story() < story) {
    const int current = AutoPlayer::Story();
    // The count starts anew with each story, so the limit holds for one story and not for the
    // whole run.
    for (int played = 0; AutoPlayer::Story() == current; ++played) {
      if (played == kMostBattlesInAStory) throw PlayError(fmt::format("story {} does not end", current));
      battles.push_back(AnswerOf(player.PlayBattle()));
    }
  }
}

void Autoplay(PlaySession& session, Arguments& arguments, Answer& answer) {
  const std::string_view measure = arguments.Word("battles or story");
  if (measure != "battles" && measure != "story")
    throw PlayError(fmt::format("expected battles or story, not '{}'", measure));
  const int count = ReadCount(arguments, "a whole number");
  arguments.End();

  AutoPlayer player(session);
  player.GetReady();
  Answer& battles = answer["battles"] = Answer::array();
  // Here the count is the story to reach, not a number of stories: 4 plays until story 4 begins,
  // and nothing if the player is there already.
  if (measure == "story") return PlayUntilStory(player, count, battles);
  for (int played = 0; played < count; ++played) battles.push_back(AnswerOf(player.PlayBattle()));
}

void RunMonkey(PlaySession& session, Arguments& arguments, Answer&) {
  const int steps = ReadCount(arguments, "a number of steps");
  arguments.End();
  // A new Monkey is seeded anew, so a second run in one session draws from the start of the same
  // sequence.
  Monkey(session).Run(steps);
}

}  // namespace

void AddBotCommands(CommandTable& table) {
  table.Add("autoplay", Autoplay);
  table.Add("monkey", RunMonkey);
}

}  // namespace vesk
