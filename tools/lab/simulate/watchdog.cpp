/*
 * Checks a match for lost progress, numbers that are not finite, bodies outside the arena and
 * players who stand frozen. Check runs the tests in turn, and the first to fail throws, which ends
 * the play of that match. The time limits rest on what earlier calls stored, so it has to be
 * called frame after frame.
 */
#include "lab/simulate/watchdog.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "match/rink/puck.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "players/player.h"

namespace Lab {
namespace {

using namespace HockeyBase;

constexpr float kLongestStateSeconds = 60;  ///< with the clock stopped
constexpr float kLongestMatchSeconds = 3600;
constexpr float kLongestStandstillSeconds = 30;
constexpr float kStandstillRadius = 0.1f;
constexpr float kOutsideMargin = 2;

bool IsFinite(Engine::Vector3 v) {
    // One sum tests all three: a NaN or an infinity in any of them carries through, and opposite
    // infinities add up to a NaN.
    return std::isfinite(v.x + v.y + v.z);
}

bool IsOutsideArena(Engine::Vector3 v) {
    // There is no upper limit on height, so a puck in the air is not outside however high it
    // flies.
    return std::abs(v.x) > kHalfRinkWidth + kOutsideMargin ||
           std::abs(v.z) > kHalfRinkLength + kOutsideMargin || v.y < -kOutsideMargin;
}

[[noreturn]] void Report(std::string_view who, std::string_view what, Engine::Vector3 where) {
    throw std::runtime_error(
        fmt::format("{} {} at ({:.2f}, {:.2f}, {:.2f})", who, what, where.x, where.y, where.z));
}

}  // namespace

void Watchdog::Check(std::string_view state) {
    const bool inPlay = _match.StateManager->timeKeeping->inPlay;
    CheckProgress(state);
    CheckPuck(inPlay);
    // Waiting during a stoppage is no standstill, so each player's time starts afresh when play
    // resumes.
    if (!inPlay) _standstills.clear();
    for (const Player* player : _match.StateManager->ActiveRinkPlayers())
        CheckPlayer(*player, inPlay);
}

void Watchdog::CheckProgress(std::string_view state) {
    const float now = Engine::Time::RealSinceStart();
    // A running clock counts as progress, so only one state held with the clock stopped can reach
    // the limit: entered at 100 s, it throws once 160 s has passed. The old state is compared here
    // before the next line replaces it.
    if (state != _state || _match.StateManager->timeKeeping->inPlay) _stateSince = now;
    if (state != _state) _state = state;
    if (now - _stateSince > kLongestStateSeconds || now > kLongestMatchSeconds)
        throw std::runtime_error("the match has stopped advancing");
}

void Watchdog::CheckPuck(bool inPlay) const {
    const Puck& puck = *_match.GetPuck();
    // Comes before the arena test, which a NaN would pass, as comparisons with it are false.
    if (!IsFinite(puck.Position()) || !IsFinite(puck.GetVelocity()))
        Report("the puck", "has a NaN", puck.Position());
    if (inPlay && IsOutsideArena(puck.Position()))
        Report("the puck", "is outside the arena", puck.Position());
}

void Watchdog::CheckPlayer(const Player& player, bool inPlay) {
    const std::string& name = player.Object().Name();
    if (!IsFinite(player.Position()) || !IsFinite(player.Forward()))
        Report(name, "has a NaN", player.Position());
    if (!inPlay || player.IsGoalieOrExtra()) return;
    if (IsOutsideArena(player.Position())) Report(name, "is outside the arena", player.Position());

    // A user may stand for as long as he likes, and so will those who watch him.
    if (_match.HumanTeam()) return;
    const Standstill here{player.RinkPosition(), Engine::Time::Now()};
    // An entry already there is left as it is, so `last` keeps the place and time at which the
    // player came to rest.
    Standstill& last = _standstills.try_emplace(&player, here).first->second;
    // Measured from the resting place and not from the last frame, so a slow drift counts as
    // movement: at 0.01 m a frame, the time restarts after about 11 frames.
    if (Engine::Distance(last.place, here.place) > kStandstillRadius) last = here;
    if (here.since - last.since > kLongestStandstillSeconds)
        Report(name, "is frozen", player.Position());
}

}  // namespace Lab
