/*
 * Lets a script wait for, check, list and picture what is on the screen. The checks fail by
 * throwing, while the listings fill the answer. Ui describes what a player can see and tap,
 * whereas Tree shows the scene's nodes and components whether or not they can be seen. A listing
 * takes one Sight and uses it for all its nodes.
 */
#include <fmt/ranges.h>

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "tools/playtest/CommandTable.h"
#include "tools/playtest/PlayPath.h"
#include "tools/playtest/Player.h"
#include "tools/playtest/ScreenFaults.h"
#include "tools/playtest/commands/Commands.h"

namespace vesk {
namespace {

Answer PixelsOf(const Rect& rect) {
  // Gives left, top or bottom edge as `min` has it, width and height. Position and size are
  // rounded apart, so their sum can miss the rounded far edge by one: from 10.4 to 20.6 gives 10
  // and 10, though 20.6 rounds to 21.
  return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
}

bool IsClipped(const Node& node) {
  const Label* label = node.Find<Label>();
  // A node without a label counts as not clipped.
  return label && label->IsClipped();
}

bool SplitsWord(const Node& node) {
  const Label* label = node.Find<Label>();
  return label && label->SplitsWord();
}

// The rectangle is the seen one, unlike the full one in ListTree. A node is tappable only if it
// takes taps and a tap can also reach it. Of several texts, only the first is given.
Answer DescribeForPlayer(const Sight& sight, Node& node) {
  const std::vector<std::string> texts = sight.TextsOf(node);
  return {{"path", PlayPathOf(node)},
          {"rect", PixelsOf(sight.SeenRectOf(node))},
          {"text", texts.empty() ? "" : texts.front()},
          {"tappable", Sight::TakesTaps(node) && sight.ReachOf(node) == Sight::Reach::Tappable},
          {"clipped", IsClipped(node)},
          {"split", SplitsWord(node)}};
}

/// One line a node. What is under an inactive node is left out.
void ListTree(const Sight& sight, const Node& node, const std::string& indent, Answer& lines) {
  // A line reads like "Ok [10,20,100,40]" before the component names, indented by two spaces for
  // each level below the starting node.
  std::string line = indent + node.Name() + ' ' + (node.IsActive() ? PixelsOf(sight.RectOf(node)).dump() : "inactive");
  for (const Component& component : node.Components()) line += ' ' + TypeName(typeid(component));
  lines.push_back(line);
  if (!node.IsActive()) return;
  for (const Node& child : node.Children()) ListTree(sight, child, indent + "  ", lines);
}

void Until(PlaySession& session, Arguments& arguments, Answer& answer) {
  const std::string_view path = arguments.Word("PATH");
  const double seconds = arguments.IsEmpty() ? Player::kPatienceSeconds : arguments.Seconds();
  arguments.End();
  answer["frames"] = Player(session).Until(path, seconds);
}

void Expect(PlaySession& session, Arguments& arguments, Answer&) {
  const std::string_view path = arguments.Word("PATH");
  Player(session).Expect(path, arguments.IsEmpty() ? std::string_view() : arguments.Text());
}

void Absent(PlaySession& session, Arguments& arguments, Answer&) {
  const std::string_view path = arguments.Word("PATH");
  arguments.End();
  Player(session).ExpectAbsent(path);
}

void Fits(PlaySession& session, Arguments& arguments, Answer& answer) {
  arguments.End();
  // Settling comes first, so that the screen is judged as it is afterwards and not in mid-change.
  answer["frames"] = Player(session).Settle();
  const std::vector<std::string> faults = FaultsOnScreen(session.Look());
  // All faults go into one message, so a single run shows the whole list.
  if (!faults.empty()) throw PlayError(fmt::format("{}", fmt::join(faults, "; ")));
}

void Ui(PlaySession& session, Arguments& arguments, Answer& answer) {
  arguments.End();
  const Sight sight = session.Look();
  answer["popups"] = sight.OpenPopUps();
  Answer& nodes = answer["nodes"] = Answer::array();
  for (Node* node : sight.LabelsAndTargets()) nodes.push_back(DescribeForPlayer(sight, *node));
}

void Tree(PlaySession& session, Arguments& arguments, Answer& answer) {
  const Sight sight = session.Look();
  Answer& lines = answer["tree"] = Answer::array();
  if (arguments.IsEmpty()) {
    // The root itself gets no line, so its children start without an indent.
    for (const Node& top : World::Get().Root().Children()) ListTree(sight, top, "", lines);
  } else {
    // Several nodes may answer to one path, and each gets its own tree.
    for (const Node* node : ActiveNodesAt(arguments.Rest("PATH"))) ListTree(sight, *node, "", lines);
  }
}

void Shot(PlaySession& session, Arguments& arguments, Answer&) {
  session.Screenshot(std::string(arguments.Rest("FILE")));
}

}  // namespace

void AddScreenCommands(CommandTable& table) {
  table.Add("until", Until);
  table.Add("expect", Expect);
  table.Add("absent", Absent);
  table.Add("fits", Fits);
  table.Add("ui", Ui);
  table.Add("tree", Tree);
  table.Add("shot", Shot);
}

}  // namespace vesk
