// The half of the team AI that chooses a formation and turns it into points on the ice.

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/formation_loader.h"
#include "match/teams/team.h"
#include "players/failure_reports.h"
#include "players/player.h"
#include "players/rink_ends.h"
#include "players/team_ai.h"

namespace HockeyBase {

using namespace Engine;
using FormationId = FormationType;

namespace {

constexpr float kFaceoffPlaySeconds = 3.0f;
constexpr int kLargestTrainingLine = 4;
// Replaces the grid's `interpY` when `attacksDeep` is true, holding the point three quarters of
// the way from the start row to the next.
constexpr float kForcedYInterPosAttacking = 0.75f;
constexpr float kInsideBlueLine = 0.5f;

struct SharedFormations {
    // A `TeamAI` keeps pointers into these maps, so the data must stay loaded and unchanged while
    // it does.
    FormationData data = LoadBinaryFormationData("FormationData");
};

template <class Map>
const typename Map::mapped_type* FindByName(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

// Guards the casts to an array index below, and relies on the slots being declared in order from
// `Center` to `GoalieOrExtra`.
bool IsSlot(PlayerPosition position) {
    return position >= PlayerPosition::Center && position <= PlayerPosition::GoalieOrExtra;
}

PlayerPosition OtherWing(PlayerPosition position) {
    if (position == PlayerPosition::LeftWing) return PlayerPosition::RightWing;
    return position == PlayerPosition::RightWing ? PlayerPosition::LeftWing : position;
}

}  // namespace

const FormationData& TeamAI::FORMATION_DATA() {
    return PerApplication<SharedFormations>().data;
}

std::string_view TeamAI::CurrentFormationName() const {
    if (_currentFormation) return _currentFormation->formationName;
    if (_currentPositionFormation) return _currentPositionFormation->positionName;
    return {};
}

// A position is looked up only if no formation has the name, so this sets at most one of the two
// pointers. An unknown name clears both, and players then get an empty point.
void TeamAI::SetCurrentFormationName(std::string_view name) {
    if (name == CurrentFormationName()) return;
    _currentFormation = FindByName(FORMATION_DATA().formations, name);
    _currentPositionFormation =
        _currentFormation ? nullptr : FindByName(FORMATION_DATA().positions, name);
}

std::string_view TeamAI::CurrentSetupPositionName() const {
    return _currentSetupPosition ? _currentSetupPosition->positionName : std::string_view();
}

// An unknown name keeps the earlier setup and is reported, whereas `SetCurrentFormationName`
// silently drops the old choice.
void TeamAI::SetCurrentSetupPositionName(std::string_view name) {
    if (const Position* setup = FindByName(FORMATION_DATA().positions, name)) {
        _currentSetupPosition = setup;
        return;
    }
    const std::string failure = name.empty()
                                    ? "Set CurrentSetupPositionName: value is null"
                                    : fmt::format("Set CurrentSetupPositionName: {0}", name);
    Log::Error(failure);
    FailureReports::Report(failure);
}

void TeamAI::DecideFormation() {
    // Out of play, the last formation stays in force.
    if (!Clock().inPlay) return;
    FormationChoice choice{DecideFormationForInPlay()};
    // A faceoff choice replaces the in-play one at 2.9 seconds, but no longer at 3.0.
    if (team->match->PlayFromFaceoff && Clock().RealtimeInPlay() < kFaceoffPlaySeconds) {
        choice = possession ? DecideFormationForFaceoffWon() : DecideFormationForFaceoffLost();
    }
    SetCurrentFormationName(choice.name);
    CurrentFormationXFlip = choice.xFlip;
}

TeamAI::FormationChoice TeamAI::DecideFormationForFaceoffWon() const {
    // After a won draw, only a line whose pressure formation is the attacking one runs a set play;
    // after a lost draw, only one whose pressure formation is the defensive one does.
    if (team->CurrentLineData.PressureFormation != FormationId::Attacking) {
        return {DecideFormationForInPlay()};
    }
    return ChooseAtOwnFaceoff("FO_Def_Win", "FO_Neu_Win");
}

TeamAI::FormationChoice TeamAI::DecideFormationForFaceoffLost() const {
    if (team->CurrentLineData.PressureFormation != FormationId::Defensive) {
        return {DecideFormationForInPlay()};
    }
    return ChooseAtOwnFaceoff("FO_Def_Lose", "FO_Neu_Draw");
}

// The spot is first seen from the team's own side. A draw won at its `DefensiveLeft` gives
// "FO_Def_Win" with the flip set, and the blend then mirrors the points. Spots not listed fall
// back to the in-play choice.
TeamAI::FormationChoice TeamAI::ChooseAtOwnFaceoff(std::string_view endZone,
                                                   std::string_view neutralZone) const {
    using enum RinkFaceoffLocation;
    // The set plays are drawn for the right-hand spots.
    switch (
        GetTeamFaceoffLocation(team->match->StateManager->FaceoffLocation(), team->forwardZValue)) {
        case DefensiveLeft: return {endZone, true};
        case DefensiveRight: return {endZone, false};
        case NeutralDefensiveLeft: return {neutralZone, true};
        case NeutralDefensiveRight: return {neutralZone, false};
        default: return {DecideFormationForInPlay()};
    }
}

// The order counts: a pulled goalie outranks training, and training outranks the puck's zone.
std::string_view TeamAI::DecideFormationForInPlay() const {
    if (team->PullGoalie()) return GetName(FormationId::SixMan);
    if (training && team->CurrentLineSize() <= kLargestTrainingLine) {
        return GetName(FormationId::Training);
    }
    // `PressureFormation` serves twice: without the puck in the attacking end, and with it
    // elsewhere.
    const TeamLineData& line = team->CurrentLineData;
    if (IsAttackingEnd(GetPuck().GetCurrentRinkZone(team->forwardZValue))) {
        return GetName(possession ? line.OffenseFormation : line.PressureFormation);
    }
    return GetName(possession ? line.PressureFormation : line.DefenseFormation);
}

// A formation has a point for each grid cell, while a position formation ignores the cell. Scaling
// by `forwardZValue` turns both axes: at -1, a stored (3, 10) becomes (-3, -10).
Vector2 TeamAI::GetFormationPositionForPlayer(PlayerPosition position, int gridY, int gridX) const {
    if (!IsSlot(position)) return {};
    const auto slot = static_cast<size_t>(position);
    if (_currentFormation) {
        const Formation::Row& row =
            _currentFormation->positions[slot].at(static_cast<size_t>(gridY));
        return row.at(static_cast<size_t>(gridX)) * team->forwardZValue;
    }
    if (!_currentPositionFormation) return {};
    return _currentPositionFormation->positions[slot] * team->forwardZValue;
}

Vector2 TeamAI::GetBlendedFormationPosition(PlayerPosition position, bool canDoXFlip,
                                            bool forceOnSide) const {
    // The mirrored point is the other wing's with x negated: if the right wing's is (5, 2), the
    // left wing gets (-5, 2). Passing false for `canDoXFlip` stops the recursion after one step.
    if (canDoXFlip && CurrentFormationXFlip) {
        return GetBlendedFormationPosition(OtherWing(position), false, false) * Vector2(-1, 1);
    }
    const float forwardZ = team->forwardZValue;
    const float puckUpIce = GetPuck().RinkPosition().y * forwardZ;
    const Puck::GridStart cell = GetPuck().GetGridStart(forwardZ);
    // Blends between two neighbouring columns of one row; the two rows are then blended the same
    // way. With `interpX` at 0.25, x values of 4 and 8 give 5.
    const auto alongRow = [&](int row) {
        return Lerp(GetFormationPositionForPlayer(position, row, cell.startXIndex),
                    GetFormationPositionForPlayer(position, row, cell.startXIndex + 1),
                    cell.interpX);
    };
    const bool attacksDeep = possession && puckUpIce > forwardZ * 0.5f + kBlueLineOffset;
    Vector2 point = Lerp(alongRow(cell.startYIndex), alongRow(cell.startYIndex + 1),
                         attacksDeep ? kForcedYInterPosAttacking : cell.interpY);

    if (forceOnSide && puckUpIce < kBlueLineOffset) point = HeldOnSide(point, forwardZ);
    if (possession && puckUpIce > kBlueLineOffset) {
        // The first product measures y up the ice, where the larger value is the deeper one, and
        // the last turns it back. With `forwardZ` at -1, a y of 3 counts as -3 and is raised to
        // half a unit inside the blue line.
        point.y = std::max(point.y * forwardZ, kBlueLineOffset + kInsideBlueLine) * forwardZ;
    }
    return point;
}

Vector2 TeamAI::GetSetupPositionForPlayer(PlayerPosition position, bool adjustForFaceoff) const {
    if (!IsSlot(position) || !_currentSetupPosition) return {};
    Vector2 point =
        _currentSetupPosition->positions[static_cast<size_t>(position)] * team->forwardZValue;
    if (adjustForFaceoff) {
        // The first player of the line takes the draw, so only his position is moved back from the
        // spot.
        const int taker = team->CurrentLineData.LinePlayerIndexes.at(0);
        if (team->players.at(static_cast<size_t>(taker))->linePosition == position) {
            point -= TeamHeading() * FACEOFF_POSITION_ADJUSTMENT;
        }
    }
    return point;
}

}  // namespace HockeyBase
