/*
 * Skills pass from held to used, and lasting ones also through a countdown, in maps that `SetUP`
 * empties together. `Play` starts a skill, `UPD` runs its time down and `End` closes it, and the
 * signals tell listeners of each stage.
 */
#include "game/Scripts/Battle/Skills/SkillPlayer.h"

#include "framework/EventSystem/EventManager.h"

namespace vesk {

void SkillPlayer::SetUP(const std::vector<SkillData>& skillDatas) {
  _skills.clear();
  UsedSkills.clear();
  _playingLeftTimes.clear();
  for (const SkillData& data : skillDatas) _skills[data.Skill] = data;
}

void SkillPlayer::Play(SkillType skill) {
  if (!_skills.Contains(skill) || UsedSkills.Contains(skill)) return;

  // Listeners get a copy, since one of them may set the skills up anew.
  const SkillData data = _skills.At(skill);
  if (!data.IsOneShot) _playingLeftTimes[skill] = data.Value;
  UsedSkills[skill] = data;
  OnStart.Raise(data);
  Ev::EventManager::TriggerEvent("PlaySkill");
}

void SkillPlayer::End(SkillType skill) {
  if (_playingLeftTimes.Remove(skill)) OnEnd.Raise(SkillData(_skills.At(skill)));
}

void SkillPlayer::UPD(float deltaTime) {
  // Walks a copy, since a listener may end skills or set them up anew during the loop.
  const auto running = _playingLeftTimes;
  for (const auto& [skill, timeBefore] : running) {
    if (!IsPlaying(skill)) continue;

    const float timeLeft = timeBefore - deltaTime;
    if (timeLeft <= 0) {
      End(skill);
    } else {
      // Stored before the signal, so that a listener that ends the skill is not undone.
      _playingLeftTimes[skill] = timeLeft;
      OnTimePlayingTimeChanged.Raise(SkillData(_skills.At(skill)), timeLeft);
    }
  }
}

}  // namespace vesk
