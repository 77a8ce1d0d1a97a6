/*
 * Fills each pop-up with fresh data from `PlayModeManager` before opening it, and wraps the
 * caller's action so that the pop-up closes first. The ranking also hands out `EditPlayerName`,
 * which opens over it and writes an accepted name back into its row.
 */
#include "game/Scripts/Screens/Battle/ModeFlows.h"

#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/PopUps/Modes/PopUpEditPlayerName.h"
#include "game/Scripts/PopUps/Modes/PopUpEventMissionList.h"
#include "game/Scripts/PopUps/Modes/PopUpRaceRanking.h"

namespace vesk {
namespace {

PopUpManager& PopUps() { return *PopUpManager::Instance(); }

/// Applying closes the pop-up first, so that what follows finds it gone.
std::function<void()> ClosingThen(std::string_view key, std::function<void()> then) {
  // Holds only a view of `key`, so the text must outlive the pop-up.
  return [key, then = std::move(then)] {
    PopUps().Close(key);
    // An empty `then` is allowed: applying only closes.
    if (then) then();
  };
}

}  // namespace

void ModeFlows::OpenRaceRanking(std::function<void()> onApply) {
  PlayModeManager& manager = *PlayModeManager::Instance();
  // Refreshed before the rows are read below.
  manager.UpdateOnlineStates();
  PopUpRaceRanking& ranking = *PopUps().Get<PopUpRaceRanking>(PopUpKey::RACE_RANKING);
  ranking.SetTime(PlayModeManager::LeftTimeToEndLatestEvent());
  ranking.SetRankingList(manager.GetRankingRows(), &ModeFlows::EditPlayerName);
  PopUps().Open(PopUpKey::RACE_RANKING, {}, ClosingThen(PopUpKey::RACE_RANKING, std::move(onApply)));
}

void ModeFlows::OpenEventMissionList(std::function<void()> onApply) {
  PopUpEventMissionList& list = *PopUps().Get<PopUpEventMissionList>(PopUpKey::EVENT_MISSION_LIST);
  list.SetTime(PlayModeManager::LeftTimeToEndLatestEvent());
  list.SetIcon(PlayModeManager::Instance()->GetLatestIcon());
  // The event's name is localized first and then set into the welcome line.
  list.SetDescription(
      Localizer::Localize("event_welcome", Localizer::Localize(PlayModeManager::GetEventInfo().NameKey)));
  list.SetEventMissionList(PlayModeManager::GetMissionRows());
  PopUps().Open(PopUpKey::EVENT_MISSION_LIST, {}, ClosingThen(PopUpKey::EVENT_MISSION_LIST, std::move(onApply)));
}

void ModeFlows::EditPlayerName() {
  PopUpEditPlayerName& editor = *PopUps().Get<PopUpEditPlayerName>(PopUpKey::EDIT_PLAYER_NAME);
  editor.SetName(PlayModeManager::GetPlayerName());
  PopUps().Open(PopUpKey::EDIT_PLAYER_NAME, {}, [] {
    // Fetched again because this runs after the outer function has returned and its local
    // reference is gone.
    PopUpEditPlayerName& editor = *PopUps().Get<PopUpEditPlayerName>(PopUpKey::EDIT_PLAYER_NAME);
    std::string refusal;
    // Returning early keeps the editor open, with the ranking's row untouched.
    if (!PlayModeManager::SetPlayerName(editor.Name(), &refusal)) return editor.ShowRefusal(refusal);
    // Only the player's own row is renamed; the ranking is not rebuilt.
    PopUps().Get<PopUpRaceRanking>(PopUpKey::RACE_RANKING)->SetMeName(editor.Name());
    PopUps().Close(PopUpKey::EDIT_PLAYER_NAME);
  });
}

}  // namespace vesk
