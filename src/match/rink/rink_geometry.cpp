/*
 * Sorts rink positions into zones and finds face-off spots. The zone lookups compare the
 * lengthwise coordinate with the lines, and the spot lookups index tables by the enum's value. The
 * closest-spot variants all end in one search and differ only in the groups of spots they allow.
 * Enum order, position table and id table therefore have to stay in step.
 */
#include "match/rink/rink_geometry.h"

#include <limits>

#include "match/rink/rink_space.h"

namespace HockeyBase {

using Engine::Vector2;

RinkZone GetRinkZone(Vector2 rinkPosition, float forwardValue) {
    // After this, negative means the side's own half: y = 5 with a forward value of -1 becomes -5.
    const float upIce = rinkPosition.y * forwardValue;
    // On each half the outermost line is tested first, since a position behind the goal is also
    // past the blue line. The comparisons are strict, so a puck exactly on a line belongs to the
    // zone nearer the centre.
    if (upIce < -kGoalLineOffset) return RinkZone::DefensiveBehindGoal;
    if (upIce < -kBlueLineOffset) return RinkZone::Defensive;
    if (upIce < 0) return RinkZone::NeutralDefensive;
    if (upIce > kGoalLineOffset) return RinkZone::OffensiveBehindGoal;
    if (upIce > kBlueLineOffset) return RinkZone::Offensive;
    if (upIce > 0) return RinkZone::NeutralOffensive;
    return RinkZone::NeutralCenter;
}

RinkZone GetRinkZone(Engine::Vector3 worldPosition, float forwardValue) {
    return GetRinkZone(WorldToRinkVector(worldPosition), forwardValue);
}

IcingZone GetIcingZone(Vector2 rinkPosition) {
    if (rinkPosition.y < -kGoalLineOffset) return IcingZone::HomeBehindGoal;
    if (rinkPosition.y < 0) return IcingZone::HomeNeutral;
    // Unlike the zones above, the limits are not symmetrical: exactly on the centre line is
    // AwayNeutral, and exactly on the away goal line is AwayBehindGoal.
    if (rinkPosition.y < kGoalLineOffset) return IcingZone::AwayNeutral;
    return IcingZone::AwayBehindGoal;
}

Vector2 GetPosition(RinkFaceoffLocation location, float forwardValue) {
    // A value of -1 turns the spot half a circle about centre ice: DefensiveLeft at (-6.7, -21)
    // becomes (6.7, 21), which is OffensiveRight.
    return kRinkFaceoffPositions.at(static_cast<size_t>(location)) * forwardValue;
}

RinkFaceoffLocation GetOppositeLocation(RinkFaceoffLocation location) {
    // Works because the enum is ordered so that spots opposite each other add up to 8: 0 becomes
    // 8, 2 becomes 6, and Center, 4, stays itself.
    return static_cast<RinkFaceoffLocation>(kRinkFaceoffLocationCount - 1 -
                                            static_cast<int>(location));
}

RinkFaceoffLocation GetTeamFaceoffLocation(RinkFaceoffLocation location, float forwardValue) {
    return forwardValue > 0 ? location : GetOppositeLocation(location);
}

std::string_view GetId(RinkFaceoffLocation location, float forwardValue) {
    // DefensiveLeft gives "dl" for a forward value of 1 and "or" for -1.
    return kRinkFaceoffIds.at(static_cast<size_t>(GetTeamFaceoffLocation(location, forwardValue)));
}

RinkFaceoffLocation GetFaceoffLocationClosestToPosition(
    Vector2 position, bool allowEndzoneDefensive, bool allowNeutralDefensive, bool allowCenter,
    bool allowNeutralOffensive, bool allowEndzoneOffensive) {
    // One entry for each spot in enum order, so a flag for a left and right pair appears twice.
    const std::array allowed{allowEndzoneDefensive, allowEndzoneDefensive, allowNeutralDefensive,
                             allowNeutralDefensive, allowCenter,           allowNeutralOffensive,
                             allowNeutralOffensive, allowEndzoneOffensive, allowEndzoneOffensive};
    auto best = RinkFaceoffLocation::Center;
    float bestDistanceSquared = std::numeric_limits<float>::infinity();
    for (size_t spot = 0; spot < allowed.size(); ++spot) {
        const Vector2 offset = position - kRinkFaceoffPositions[spot];
        // Squared distances rank the spots just as real ones would, without a square root.
        const float distanceSquared = glm::dot(offset, offset);
        if (allowed[spot] && distanceSquared < bestDistanceSquared) {
            best = static_cast<RinkFaceoffLocation>(spot);
            bestDistanceSquared = distanceSquared;
        }
    }
    return best;
}

RinkFaceoffLocation GetFaceoffLocationClosestToPositionAny(Vector2 position) {
    return GetFaceoffLocationClosestToPosition(position, true, true, true, true, true);
}

RinkFaceoffLocation GetFaceoffLocationClosestToPositionPenaltySpots(Vector2 position) {
    // Leaves the four neutral spots beside the centre, at y = -6.1 and 6.1.
    return GetFaceoffLocationClosestToPosition(position, false, true, false, true, false);
}

RinkFaceoffLocation GetFaceoffLocationClosestToPositionPenaltySpotsDefensive(Vector2 position,
                                                                             bool teamAtHomeEnd) {
    // A team at the home end gets the pair at y = -6.1, the other team the pair at 6.1.
    return GetFaceoffLocationClosestToPosition(position, false, teamAtHomeEnd, false,
                                               !teamAtHomeEnd, false);
}

RinkFaceoffLocation GetFaceoffLocationClosestToPositionPenaltySpotsAttacking(Vector2 position,
                                                                             bool teamAtHomeEnd) {
    // The spots one team attacks are those the other defends, so the flag is simply inverted.
    return GetFaceoffLocationClosestToPositionPenaltySpotsDefensive(position, !teamAtHomeEnd);
}

RinkFaceoffLocation GetFaceoffLocationClosestToPositionEndzone(Vector2 position) {
    return GetFaceoffLocationClosestToPosition(position, true, false, false, false, true);
}

RinkFaceoffLocation GetFaceoffLocationClosestToPositionEndzoneDefensive(Vector2 position,
                                                                        bool teamAtHomeEnd) {
    return GetFaceoffLocationClosestToPosition(position, teamAtHomeEnd, false, false, false,
                                               !teamAtHomeEnd);
}

RinkFaceoffLocation GetFaceoffLocationClosestToPositionEndzoneAttacking(Vector2 position,
                                                                        bool teamAtHomeEnd) {
    return GetFaceoffLocationClosestToPositionEndzoneDefensive(position, !teamAtHomeEnd);
}

RinkFaceoffLocation GetFaceoffLocationClosestToPositionExcludingCenterAndEndzoneAttacking(
    Vector2 position, bool teamAtHomeEnd) {
    // Six spots remain: the four neutral ones and the team's own end zone pair, at y = -21 for the
    // home end.
    return GetFaceoffLocationClosestToPosition(position, teamAtHomeEnd, true, false, true,
                                               !teamAtHomeEnd);
}

}  // namespace HockeyBase
