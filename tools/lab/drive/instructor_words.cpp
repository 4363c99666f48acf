// Staging one skater on an empty rink: an instructor sends him to a ring and turns him to another,
// so that his skating and turning can be watched and pictured.

#include "engine/animation/animator.h"
#include "engine/core/type_of.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "lab/drive/command.h"
#include "match/match.h"
#include "match/rink/rink_space.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/hockey_player_motion.h"
#include "players/motion/player_instructor.h"
#include "players/motion/player_movement_ai.h"
#include "players/player.h"

namespace Lab {
namespace {

using namespace HockeyBase;

// The instructor's own arrival radius, with room for the last slide.
constexpr float kOnMarkMetres = 0.6f;
constexpr float kOnMarkDegrees = 10;
constexpr float kStandingSpeed = 0.5f;  ///< metres a second
// Frames in which the skaters come to rest before their brains are switched off.
constexpr int kSettlingFrames = 20;
constexpr float kHeadingMetres = 5;  ///< how far ahead of him the heading starts

// The animator that sits on the same object as the state manager drives the skater's decisions;
// `Instruct` disables it to leave him to the instructor.
Engine::Animator& BrainOf(const Player& player) {
    return *player.stateManager->Object().GetComponent<Engine::Animator>();
}

// Checks the match, side, position and skater before it changes anything, so a mistaken line
// throws with the play undisturbed. Then it stills everyone, switches the brains off and only then
// brings in the instructor.
void Instruct(Driver& driver, Words& words) {
    Match* match = Engine::Scenes::FindComponent<Match>();
    if (!match) throw std::runtime_error("no match is running");
    const std::string side = words.Next();
    if (side != "home" && side != "away") throw std::runtime_error("home or away, not " + side);
    const Team& team = *(side == "home" ? match->HomeTeam() : match->AwayTeam());
    const std::string position = words.IsAtEnd() ? "Center" : words.Next();
    const auto place = Engine::ParseEnum<PlayerPosition>(position);
    if (!place) throw std::runtime_error("'" + position + "' is not a position");
    Player* skater = team.GetActivePlayer(*place);
    if (!skater) throw std::runtime_error("nobody plays " + position);

    // Everybody stops and then stops thinking, so that only the instructor moves anyone.
    match->PuckGoesLoose();
    // The brains must still be running here: they have to enter idle and act on it during the
    // settling frames. Disabled at once, they couldn't carry that out.
    match->StateManager->DoActionOnActiveRinkPlayers([](PlayerStateManager& brain) {
        brain.Reset();
        brain.StartIdle();
    });
    driver.RunFrames(kSettlingFrames);
    for (const Player* player : match->StateManager->ActiveRinkPlayers())
        BrainOf(*player).SetEnabled(false);

    // Both rings start out from the skater's present place and direction, so he has nowhere to go
    // until the script moves one of them.
    auto& instructor = *Engine::Instantiate("players/instructor").GetComponent<PlayerInstructor>();
    instructor.player = skater->movementAI;
    instructor.target->SetPosition(skater->Position());
    // The heading must lie away from the target, since `IsOnMark` takes the direction from one to
    // the other and two rings on one spot would give none.
    instructor.heading->SetPosition(skater->Position() + skater->Forward() * kHeadingMetres);
}

// Place, direction and speed must all fit at once, so gliding over the ring doesn't count. The
// wanted direction runs from ring to ring, not from the skater: moving only the target turns it
// too. With the target at (0, 0) and the heading at (0, 5), a skater 0.5 m off, turned 8 degrees
// away and drifting at 0.4 m/s is on his mark; at 0.5 m/s he isn't, as the speed must be below the
// limit.
bool IsOnMark(const PlayerInstructor& instructor) {
    const Player& skater = *instructor.player->playerMotion->player;
    const Engine::Vector2 mark = GetRinkPosition(*instructor.target);
    const Engine::Vector2 facing = GetRinkPosition(*instructor.heading) - mark;
    return Engine::Distance(skater.RinkPosition(), mark) <= kOnMarkMetres &&
           Engine::Angle(skater.RinkForward(), facing) <= kOnMarkDegrees &&
           Engine::Length(skater.Velocity()) < kStandingSpeed;
}

const DriveCommand kInstruct(
    "instruct home|away [POSITION]",
    "Stills the match and hands that side's skater, the centre unless named, to an instructor who "
    "skates him to the ring Target, facing the ring Heading",
    &Instruct);

const DriveCondition kOnMark("on-mark",
                             "The instructed skater stands on his ring, facing the other",
                             [](Driver&, Words&) -> Test {
                                 return [] {
                                     // Looked up at each test and not captured, so the condition
                                     // is simply false while there is no instructor, and no
                                     // pointer outlives a change of scene or a restart.
                                     const auto* instructor =
                                         Engine::Scenes::FindComponent<PlayerInstructor>();
                                     return instructor && IsOnMark(*instructor);
                                 };
                             });

}  // namespace
}  // namespace Lab
