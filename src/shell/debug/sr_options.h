#pragma once

#include "engine/core/per_application.h"
#include "players/player_position.h"

namespace HockeyBase {
class Match;
class Player;
}  // namespace HockeyBase

namespace Shell {

/// The values behind the debug console's cheats, and what acts on the running match. Those that
/// the players obey are `HockeyBase::PlayerCheats`.
class SROptions {
public:
    static SROptions& Current() { return Engine::PerApplication<SROptions>(); }

    bool PenaltyIsHumanTeam = false;
    HockeyBase::PlayerPosition PenalisedPosition = HockeyBase::PlayerPosition::Center;

    /// The match of the running scene; none in the menus.
    static HockeyBase::Match* RunningMatch();
    /// A goal for one side, announced as a real one.
    static void ScoreGoal(bool human);
    /// In the chosen side, the one on the ice at the chosen position, or else the first skater.
    HockeyBase::Player* GetPenalisedPlayer() const;

    /// The console's button; it does nothing where there is no match.
    static void DisableAITeamToggle();
};

}  // namespace Shell
