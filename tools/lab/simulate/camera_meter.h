#pragma once

#include <array>

namespace HockeyBase {
class Match;
}

namespace Lab {

/// How far the picture turns the direction of attack away from the screen's up, in the frames of
/// play that the follow camera shows, in bins of 5 degrees; the last holds 90 and more.
struct AttackTurn {
    static constexpr int kBinDegrees = 5;
    static constexpr int kBins = 19;

    std::array<int, kBins> frames{};
    float mostDegrees = 0;
    /// The same, only while the puck is behind a goal line, or in a corner in front of it.
    float mostBehindNet = 0, mostInCorner = 0;

    static int BinOf(float degrees);
};

/// Watches the camera that draws the match. The direction of attack is the followed side's: the
/// user's, or the home side's.
class CameraMeter {
public:
    CameraMeter(const HockeyBase::Match& match, AttackTurn& turn) : _match(match), _turn(turn) {}

    /// Call after each frame, with the match's present state path.
    void Sample(std::string_view state);
    /// The angle on the ice between the direction of attack and the way the top of the screen
    /// points: 0 when the picture shows attack straight up. False when the camera cannot tell.
    static bool MeasureTurn(const HockeyBase::Match& match, float& degrees);

private:
    const HockeyBase::Match& _match;
    AttackTurn& _turn;
};

}  // namespace Lab
