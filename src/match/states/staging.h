#pragma once

namespace HockeyBase {

class Goal;
class Match;
class Player;
class PlayerStateManager;
class Team;

/// Stage directions that several states give. Lights that a stadium lacks are passed over.
namespace Staging {

void FullLighting(Match& match);
void StartIntroLights(Match& match);
void EndIntroLights(Match& match);
/// Dims the house and picks out the scorer and the goal.
void StartGoalLights(Match& match, Player& scorer, Goal& goal);
void EndGoalLights(Match& match);

/// Cinematics move bodies far from where they would be culled by.
void SetMeshCulling(Match& match, bool cull);
/// Drops whatever he was about to do, and lets him glide to a halt.
void StartIdle(PlayerStateManager& brain);
/// The other skaters of his side gather round him.
void JoinCelebration(Player& celebrant);
/// Each player on the ice acts after a short delay of his own, so that they do not move as one.
void Staggered(const Team& team, void (*action)(PlayerStateManager&));
void SendToGate(const Team& team);

}  // namespace Staging
}  // namespace HockeyBase
