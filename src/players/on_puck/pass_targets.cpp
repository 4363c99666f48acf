/*
 * Chooses who should get a pass and works out the velocity that reaches him. The directional
 * searches compare angle and distance and end in a fallback, the opportunity search compares what
 * team-mates could do with the puck, and the correcting search bends an intended velocity towards
 * someone who can meet it. They share the filters for who may receive at all.
 * ComputePassVelocityToPlayer supplies the meeting of puck and receiver, and the correcting search
 * depends on it for each candidate.
 */
#include "players/on_puck/pass_targets.h"

#include "match/teams/user_controls.h"
#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

namespace {

constexpr float kShortPassRange = 0.2f * kRinkLength;
constexpr float kTrainingShortPassRange = 0.4f * kRinkLength;
constexpr float kShortestLongPass = 10.0f;
constexpr float kLongestPass = 0.5f * kRinkLength;
constexpr float kShortestCorrectedPass = 2.0f;

// A receiver this many degrees worse is still preferred if his distance is markedly better.
constexpr float kDirectionalSlack = 10.0f;
constexpr float kCorrectionSlack = 15.0f;
constexpr float kMarkedlyNearer = 0.75f;
constexpr float kMarkedlyFarther = 1.1f;

constexpr float Sqr(float value) {
    return value * value;
}

/// No passes back out of the attacking zone, nor from the neutral zone back into the own.
bool KeepsGround(RinkZone puckZone, RinkZone receiverZone) {
    if (IsAttackingEnd(puckZone)) return IsAttackingEnd(receiverZone);
    return IsOwnEnd(puckZone) || !IsOwnEnd(receiverZone);
}

}  // namespace

// The looser filter: it lets through a team-mate whom an opponent blocks, so the correcting search
// can still pick him, while the searches that use IsOpen cannot.
bool PassTargets::IsCandidate(const Player& player) const {
    return &player != &_passer && player.IsOutfield() && !player.Offside();
}

bool PassTargets::IsOpen(const Player& player) const {
    return IsCandidate(player) && !player.playerAttitude.puckBlockedByOpponent;
}

bool PassTargets::IsOnAutopilot() const {
    const Team& team = *_passer.team;
    return team.humanControl && team.userControls && team.userControls->AutopilotActive();
}

float PassTargets::SqrDistanceTo(const Player& player) const {
    // Left squared, so limits have to be squared before they are compared with it.
    return SqrLength(player.Position() - _passer.Position());
}

float PassTargets::AngleTo(const Player& player, Direction rinkDirection) const {
    // Without a direction the angle is taken from the passer's current heading.
    const float reference =
        rinkDirection ? RinkHeadingAngle(*rinkDirection) : _passer.Motion().CurrentHeadingAngle();
    // DeltaAngle takes the short way round, so headings of 350 and 10 are 20 apart. The sign is
    // dropped, as left and right count the same.
    return std::abs(
        DeltaAngle(reference, RinkHeadingAngle(player.RinkPosition() - _passer.RinkPosition())));
}

Player* PassTargets::ChooseBestPassPlayerDirectional(bool longPass, Direction rinkDirection) const {
    return longPass ? ChooseBestLongPassPlayerDirectional(rinkDirection)
                    : ChooseBestShortPassPlayerDirectional(rinkDirection);
}

Player* PassTargets::ChooseBestShortPassPlayerDirectional(Direction rinkDirection) const {
    const float range = _passer.team->teamAI->training ? kTrainingShortPassRange : kShortPassRange;
    Player* best = nullptr;
    float bestAngle = kInfinity;
    float bestSqr = kInfinity;
    for (Player* mate : _passer.team->ActiveRinkPlayers()) {
        const float sqr = SqrDistanceTo(*mate);
        if (!IsOpen(*mate) || sqr >= Sqr(range)) continue;
        const float angle = AngleTo(*mate, rinkDirection);
        // The infinite start value lets the first open team-mate in. After that a smaller angle
        // wins at any distance, and a slightly larger one needs at most three quarters of the
        // distance. If the best is 5 degrees off at 8 metres, one at 12 degrees and 5 metres
        // replaces him, but at 7 metres he does not. The new angle then becomes the mark to beat,
        // so the order of the list can matter.
        if (angle < bestAngle ||
            (angle <= bestAngle + kDirectionalSlack && sqr <= bestSqr * Sqr(kMarkedlyNearer))) {
            std::tie(best, bestAngle, bestSqr) = std::tuple(mate, angle, sqr);
        }
    }
    // The fallback ignores range, offside and blocking.
    return best ? best : ChooseFallback();
}

// Takes the first team-mate in the list, or the nearest skater if that first one is a goalie or
// extra and the autopilot is on. Null if the passer is alone.
Player* PassTargets::ChooseFallback() const {
    Player* first = nullptr;
    Player* nearestSkater = nullptr;
    for (Player* mate : _passer.team->ActiveRinkPlayers()) {
        if (mate == &_passer) continue;
        if (!first) first = mate;
        if (mate->IsOutfield() &&
            (!nearestSkater || SqrDistanceTo(*mate) < SqrDistanceTo(*nearestSkater))) {
            nearestSkater = mate;
        }
    }
    // A skater is found only after first has been set, so first can be read here.
    return nearestSkater && first->IsGoalieOrExtra() && IsOnAutopilot() ? nearestSkater : first;
}

Player* PassTargets::ChooseBestLongPassPlayerDirectional(Direction rinkDirection) const {
    // Stays the answer if no open team-mate is more than 10 metres away; the first who is replaces
    // him whatever his angle.
    Player* best = _passer.team->GetFormationPlayer(PlayerPosition::GoalieOrExtra);
    float bestAngle = kInfinity;
    float bestSqr = 0.0f;
    for (Player* mate : _passer.team->ActiveRinkPlayers()) {
        const float sqr = SqrDistanceTo(*mate);
        if (!IsOpen(*mate) || sqr <= Sqr(kShortestLongPass)) continue;
        const float angle = AngleTo(*mate, rinkDirection);
        // The reverse of the short pass: within the slack, the farther man is preferred. If the
        // best is 5 degrees off at 20 metres, one at 14 degrees and 23 metres replaces him.
        if (angle < bestAngle ||
            (angle <= bestAngle + kDirectionalSlack && sqr >= bestSqr * Sqr(kMarkedlyFarther))) {
            std::tie(best, bestAngle, bestSqr) = std::tuple(mate, angle, sqr);
        }
    }
    return best;
}

Player* PassTargets::ChooseBestPassPlayerFromOpportunity(float& opportunityValue,
                                                         bool tryGuaranteePass) const {
    // Both start at 0, so a team-mate without any opportunity is not picked on that count.
    struct Best {
        Player* player = nullptr;
        float value = 0.0f;
    } shot, run;

    const Team& team = *_passer.team;
    const RinkZone puckZone = team.match->GetPuck()->GetCurrentRinkZone(team.forwardZValue);
    for (Player* mate : team.ActiveRinkPlayers()) {
        if (!IsOpen(*mate) || !KeepsGround(puckZone, mate->CurrentRinkZone()) ||
            SqrDistanceTo(*mate) >= Sqr(kLongestPass)) {
            continue;
        }
        const PlayerAttitude& attitude = mate->playerAttitude;
        if (attitude.shotOpportunity > shot.value) shot = {mate, attitude.shotOpportunity};
        if (attitude.runOpportunity > run.value) run = {mate, attitude.runOpportunity};
    }

    // A run counts half as much as a shot: 0.9 for a run beats 0.4 for a shot, as 0.45 is more.
    // The caller still gets the full 0.9. If neither was found, this picks the empty shot entry.
    Best chosen = run.value * 0.5f > shot.value ? run : shot;
    if (!chosen.player && tryGuaranteePass) {
        chosen.player = ChooseBestShortPassPlayerDirectional({});
        // This receiver was not chosen by opportunity, so his value is a random one.
        if (chosen.player) chosen.value = Random::Value();
    }
    opportunityValue = chosen.value;
    return chosen.player;
}

std::optional<PlannedPass> PassTargets::ChooseBestPassPlayer(Vector3 intendedTargetVelocity,
                                                             float errorMarginAngle) const {
    const Team& team = *_passer.team;
    if (IsOnAutopilot() || (team.humanControl && team.teamDifficultySettings->forceFallbackPass)) {
        // No angle exceeds this, so each candidate whom the puck can meet is accepted, however far
        // off the aim.
        errorMarginAngle = 360;
    }
    std::optional<PlannedPass> best;
    float bestAngle = kInfinity;
    float bestSqr = kInfinity;
    for (Player* mate : team.ActiveRinkPlayers()) {
        if (!IsCandidate(*mate)) continue;
        const auto pass = ComputePassVelocityToPlayer(*mate, Length(intendedTargetVelocity));
        if (!pass) continue;
        // Compares with the velocity needed to meet him on the move, not with the direction to
        // where he is now.
        const float angle = Angle(intendedTargetVelocity, pass->velocity);
        const float sqr = SqrDistanceTo(*mate);
        // Someone closer than 2 metres gets no credit for being near, and can win only by the
        // smaller angle. Otherwise a man right beside the passer would draw passes meant for
        // others.
        const bool isNearer = sqr <= bestSqr && sqr >= Sqr(kShortestCorrectedPass);
        if (angle <= errorMarginAngle &&
            (angle < bestAngle || (angle <= bestAngle + kCorrectionSlack && isNearer))) {
            std::tie(best, bestAngle, bestSqr) = std::tuple(pass, angle, sqr);
        }
    }
    return best;
}

Player* PassTargets::ChooseBasePassPlayerCorrected(Vector2 rinkDirection, float intensity) const {
    // The direction should have length 1, since its length scales the speed of the pass.
    const auto pass =
        ChooseBestPassPlayer(RinkToWorldVector(rinkDirection) * _passer.GetPassSpeed(intensity),
                             _passer.team->teamDifficultySettings->passAimAngleErrorMargin);
    return pass ? pass->receiver : nullptr;
}

std::optional<PlannedPass> PassTargets::ComputePassVelocityToPlayer(Player& targetPlayer,
                                                                    float targetSpeed) const {
    const HockeyPlayerMotion& motion = targetPlayer.Motion();
    // The puck is aimed ahead of his body, at the end of this offset, and behind him while he is
    // turning round.
    const Vector2 stick = RinkHeadingVector(motion.CurrentHeadingAngle()) * PASS_FORWARD_DISTANCE;
    const bool isTurningRound = motion.CurrentAnimationState() == AnimationState::Turn180;
    const auto meeting =
        GetMovingIntersectionPoint(targetPlayer.RinkPosition() + (isTurningRound ? -stick : stick),
                                   motion.CurrentVelocityVector(),
                                   _passer.team->match->GetPuck()->RinkPosition(), targetSpeed);
    // An infinite or undefined part makes the whole sum non-finite, so one test covers all three.
    // The empty result means that no pass at this speed reaches him.
    if (!std::isfinite(meeting.time + meeting.velocity.x + meeting.velocity.y)) return {};
    // Takes the offset off again, because the intercept is where the receiver is sent, not the
    // puck.
    return PlannedPass{&targetPlayer, RinkToWorldVector(meeting.velocity), meeting.point - stick,
                       meeting.time};
}

}  // namespace HockeyBase
