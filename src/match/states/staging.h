#pragma once

namespace HockeyBase {

class Match;
class Player;
class PlayerStateManager;
class Team;

// Stage directions that several states give to the players on the ice.

/// Cinematics move bodies far from where they would be culled by.
void SetRinkPlayersMeshCulling(Match& match, bool cull);
/// Drops whatever he was about to do, and lets him glide to a halt.
void StopAndIdle(PlayerStateManager& brain);
/// The other skaters of his side gather round him.
void GatherRoundCelebrant(Player& celebrant);
/// Each player on the ice acts after a short delay of his own, so that they do not move as one.
void StaggerOnIce(const Team& team, void (*action)(PlayerStateManager&));
void SendTeamToGate(const Team& team);

}  // namespace HockeyBase
