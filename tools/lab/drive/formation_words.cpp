// Where a side's skaters stand, against the spots that a formation's data gives them: whether a
// line plays the formation that the club chose for it.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include "controls/human/human_game_controls.h"
#include "engine/core/type_of.h"
#include "engine/scene/scenes.h"
#include "lab/drive/command.h"
#include "lab/drive/sides.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rink/rink_geometry.h"
#include "match/states/match_state_manager.h"
#include "match/teams/formation.h"
#include "match/teams/team.h"
#include "players/brain/human_controller.h"
#include "players/player.h"
#include "players/team_ai.h"

using WexmoorGameControls::HumanGameControls;

namespace Lab {
namespace {

using namespace HockeyBase;

// Skaters trail their spots as the puck moves: their mean distance is what tells formations apart.
constexpr float kDefaultSpotMetres = 1.0f;

Match& RunningMatch() {
    auto* match = Engine::Scenes::FindComponent<Match>();
    if (!match) throw std::runtime_error("no match is running");
    return *match;
}

const Player* UsersSkater() {
    auto* controls = Engine::Scenes::FindComponent<HumanGameControls>(Engine::Inactive::Include);
    return controls && controls->GetHumanController()
               ? controls->GetHumanController()->ControlledPlayer()
               : nullptr;
}

/// Where the named formation wants each of the side's skaters now. The coach's own blending is
/// borrowed for a moment, so that the data is read the way the match reads it.
std::vector<std::pair<const Player*, Engine::Vector2>> SpotsOf(const Team& team,
                                                               std::string_view formation) {
    TeamAI& coach = *team.teamAI;
    const std::string playing(coach.CurrentFormationName());
    coach.SetCurrentFormationName(formation);
    std::vector<std::pair<const Player*, Engine::Vector2>> spots;
    for (const Player* player : team.ActiveRinkPlayers()) {
        if (player->IsGoalieOrExtra()) continue;
        spots.emplace_back(player, coach.GetBlendedFormationPosition(player->FormationPosition(),
                                                                     true, player->Offside()));
    }
    coach.SetCurrentFormationName(playing);
    return spots;
}

void Faceoff(Driver&, Words& words) {
    Match& match = RunningMatch();
    const std::string id = words.Next();
    const auto found = std::ranges::find(kRinkFaceoffIds, id);
    if (found == kRinkFaceoffIds.end())
        throw std::runtime_error("there is no faceoff spot '" + id + "'");
    const auto spot = static_cast<RinkFaceoffLocation>(found - kRinkFaceoffIds.begin());
    const Team* user = match.HumanTeam() ? match.HumanTeam() : match.HomeTeam();
    match.StateManager->SetNextFaceoffLocation(GetTeamFaceoffLocation(spot, user->forwardZValue));
    match.StateManager->StopPlayManual();
}

Test InFormation(Driver&, Words& words) {
    const std::string side = ReadSide(words);
    const std::string name = words.Next();
    const auto formation = Engine::ParseEnum<FormationType>(name);
    if (!formation) throw std::runtime_error("'" + name + "' is not a formation");
    const float metres = words.NextIsNumber() ? words.Number() : kDefaultSpotMetres;
    return [side, formation = *formation, metres] {
        const Match& match = RunningMatch();
        const Team& team = SideOf(match, side);
        const Player* carrier = match.PossessionPlayer();
        int placed = 0;
        float total = 0;
        for (const auto& [player, spot] : SpotsOf(team, GetName(formation))) {
            // The puck's carrier, its chaser and the user's skater go where the play takes them.
            if (player == carrier || player == team.teamAI->CurrentChaser() ||
                player == UsersSkater())
                continue;
            const Engine::Vector2 offset = player->RinkPosition() - spot;
            total += std::hypot(offset.x, offset.y);
            ++placed;
        }
        return placed > 0 && total / placed <= metres;
    };
}

Test HasPuck(Driver&, Words& words) {
    return [side = ReadSide(words)] {
        const Match& match = RunningMatch();
        const Player* carrier = match.PossessionPlayer();
        return carrier && carrier->team.Get() == &SideOf(match, side);
    };
}

const DriveCommand kFaceoff(
    "faceoff SPOT", "Stops play for a faceoff at a spot named as the user attacks: ol, c, ndr, ...",
    &Faceoff);

const DriveCondition kFormation(
    "formation home|away|user|opponent FORMATION [METRES]",
    "That side's skaters, but the carrier, the chaser and the user's, stand on average within "
    "METRES (1 unless told) of the spots that the formation (Cycle, CrashNet, ...) gives them now",
    &InFormation);

const DriveCondition kPossession("possession home|away|user|opponent",
                                 "A skater or goalie of that side has the puck", &HasPuck);

}  // namespace
}  // namespace Lab
