/*
 * Drives a SkillPlayer through its life: SetUP hands it the skills, Play starts one by its type,
 * and UPD counts the running ones down. The fixture writes starts, ends, ticks and bus messages
 * into one list, so the tests also check the order between them.
 */
#include "game/Scripts/Battle/Skills/SkillPlayer.h"

#include "engine/core/Format.h"
#include "framework/EventSystem/EventManager.h"
#include "tests/support/EngineTest.h"

namespace vesk {
namespace {

using testing::ElementsAre;

SkillData MakeSkill(SkillType type, bool isOneShot, float value) {
  SkillData skill;
  skill.Name = isOneShot ? "once" : "lasting";
  skill.Skill = type;
  skill.IsOneShot = isOneShot;
  skill.Value = value;
  return skill;
}

class SkillPlaying : public EngineTest {
 protected:
  SkillPlaying() {
    LoadScene(R"(<node name="events"><EventManager/></node>)");
    Ev::EventManager::StartListening("PlaySkill", &player, [this] { heard.emplace_back("bus"); });
    player.OnStart.Add([this](const SkillData& skill) { heard.push_back("start " + skill.Name); });
    player.OnEnd.Add([this](const SkillData& skill) { heard.push_back("end " + skill.Name); });
    player.OnTimePlayingTimeChanged.Add([this](const SkillData&, float left) { heard.push_back(ToText(left)); });
    player.SetUP(skills);
  }

  // Both have a value of 3, so it is IsOneShot alone that keeps the second from counting down.
  const std::vector<SkillData> skills{MakeSkill(SkillType::TimeStop, false, 3), MakeSkill(SkillType::Stone, true, 3)};
  SkillPlayer player;
  std::vector<std::string> heard;
};

TEST_F(SkillPlaying, ALastingSkillCountsDownAndEndsOnceAndAOneShotNever) {
  player.Play(SkillType::TimeStop);
  player.Play(SkillType::Stone);
  EXPECT_TRUE(player.IsPlaying(SkillType::TimeStop));
  EXPECT_FALSE(player.IsPlaying(SkillType::Stone));

  // The first two steps report 2 and 1, the third ends the skill without reporting 0, and the last
  // two find nothing running.
  for (int step = 0; step < 5; ++step) player.UPD(1);
  EXPECT_THAT(heard, ElementsAre("start lasting", "bus", "start once", "bus", "2", "1", "end lasting"));
  EXPECT_FALSE(player.IsPlaying(SkillType::TimeStop));
}

TEST_F(SkillPlaying, ASkillThatIsUsedOrNotHeldIsRefused) {
  player.Play(SkillType::TimeStop);
  player.UPD(1);
  heard.clear();

  // TimeStop is still running and Lure was not handed over. The countdown goes on from 2 to 1
  // instead of starting again.
  player.Play(SkillType::TimeStop);
  player.Play(SkillType::Lure);
  player.UPD(1);
  EXPECT_THAT(heard, ElementsAre("1"));
}

TEST_F(SkillPlaying, ASetUpDropsRunningSkillsSilentlyAndMakesThemUsableAgain) {
  player.Play(SkillType::TimeStop);
  heard.clear();

  player.SetUP(skills);
  player.UPD(5);
  player.Play(SkillType::TimeStop);
  EXPECT_THAT(heard, ElementsAre("start lasting", "bus"));
}

}  // namespace
}  // namespace vesk
