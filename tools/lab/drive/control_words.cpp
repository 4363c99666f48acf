// Playing a match as its user, and seeing what his skater does.

#include "controls/human/human_game_controls.h"
#include "controls/tutorials/tutorial_base.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/type_of.h"
#include "engine/scene/scenes.h"
#include "lab/drive/command.h"
#include "lab/scripted_player/scripted_player.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/brain/human_controller.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/player_movement_ai.h"
#include "players/player.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::UserSettings;
using Shell::UserSettingsAccessor;
using Shell::UserStatsAccessor;

using WexmoorGameControls::HumanGameControls;
using WexmoorGameControls::TutorialBase;

namespace Lab {
namespace {

using namespace HockeyBase;

// Frames run between stopping the skaters and placing one with the puck.
constexpr int kSwingFrames = 20;
// 36000 frames, or ten minutes at 60 a second; used when the script gives no `within`.
constexpr int kDefaultAutoplayFrames = 10 * 60 * 60;

template <class E>
E ReadEnum(Words& words) {
    const std::string name = words.Next();
    const auto value = Engine::ParseEnum<E>(name);
    if (!value) throw std::runtime_error("'" + name + "' is not one of the choices");
    return *value;
}

// Found afresh at each call, even on an inactive object, so no reference outlives its match.
// Throws when there are no controls or they have no match.
HumanGameControls& Controls() {
    auto* controls = Engine::Scenes::FindComponent<HumanGameControls>(Engine::Inactive::Include);
    if (!controls || !controls->GetMatch()) throw std::runtime_error("no match is running");
    return *controls;
}

// May be null during a match, so callers test it first; without a match it throws.
Player* Skater() {
    return Controls().GetHumanController()->ControlledPlayer();
}

void Autoplay(Driver& driver, Words& words) {
    ScriptedPlayer player(ReadEnum<Hands::Device>(words));
    if (!words.Accept("until")) throw std::runtime_error("'until' is missing");
    // Consumes only the condition's words, which leaves `within` to be read below.
    const Test isDone = ReadCondition(driver, words);
    // Serves as the condition of RunUntil, which calls it before each frame. The test comes first,
    // so the scripted user makes no further move once it holds.
    const auto playOn = [&] {
        if (isDone()) return true;
        player.Play();
        return false;
    };
    if (!driver.RunUntil(playOn,
                         words.Accept("within") ? words.Frames() : kDefaultAutoplayFrames)) {
        throw std::runtime_error("the time ran out");
    }
}

// The order matters: the puck is freed, the skaters are stopped, and frames run for that to take
// effect. Only then are the player and the puck placed and possession given.
void GivePuck(Driver& driver, Words& words) {
    Match& match = *Controls().GetMatch();
    const Team& team = words.Accept("opponent") ? *match.AITeam() : *match.HumanTeam();
    // Turns the point round when the user attacks -Z: with a forward value of -1, `3 10` becomes
    // (-3, -10). The braces guarantee that X is read before Z.
    const Engine::Vector2 place =
        Engine::Vector2{words.Number(), words.Number()} * match.HumanTeam()->forwardZValue;
    // A swing that has begun would launch the puck wherever it then is.
    match.PuckGoesLoose();
    match.StateManager->DoActionOnActiveRinkPlayers([](PlayerStateManager& brain) {
        brain.Reset();
        brain.StartIdle();
    });
    driver.RunFrames(kSwingFrames);
    Player& player = *team.GetActivePlayer(PlayerPosition::RightWing);
    // The second argument points towards the goal that the player's own team attacks, which
    // differs between user and opponent.
    player.movementAI->WarpToTarget(place, Engine::Vector2(0, team.forwardZValue));
    // The plane's y is the rink's z. The puck lies one unit ahead of the player: for a place of
    // (3, 10) and a forward value of 1, at (3, 0, 11).
    match.GetPuck()->ResetPuck({place.x, 0, place.y + team.forwardZValue});
    match.SetPossessionPlayer(&player);
    driver.RunFrames(4);
}

void ChooseAssists(Driver&, Words& words) {
    // Counts a match as started for a user who has none, unless a tutorial is present, whose user
    // should stay a beginner.
    if (UserStatsAccessor::Instance().MatchesStarted() == 0 &&
        !Engine::Scenes::FindComponent<TutorialBase>())
        UserStatsAccessor::MatchStarted();
    // The first snapshot would put the level back to its default.
    UserSettingsAccessor::Instance().SnapshotCurrentKeyValuePairControlsData();
    // The level is read last, so a misspelt one throws after the steps above have been done.
    UserSettingsAccessor::Instance().SetAssistsLevel(
        ReadEnum<UserSettings::AssistsLevelType>(words));
}

const DriveCommand kCommands[] = {
    {"autoplay keys|pad|touch|mouse until CONDITION [within TIME]",
     "A scripted user plays with that device", &Autoplay},
    {"assists Simplified|Standard|Advanced",
     "Chooses the assist level; outside the tutorial, as a user who is past it", &ChooseAssists},
    {"give-puck [opponent] X Z", "Stands a right wing there with the puck; the user attacks +Z",
     &GivePuck},
};

const DriveCondition kConditions[] = {
    {"skater STATE", "The brain of the user's skater is in this state",
     [](Driver&, Words& words) -> Test {
         // The state's name is not checked here against those that exist.
         return [state = words.Next()] {
             return Skater() &&
                    Skater()->stateManager->GetCurrentStateInfo().IsName(std::string_view(state));
         };
     }},
    {"match-over", "No match is running",
     [](Driver&, Words&) -> Test {
         // Looks for the match itself and not through Controls(), which would throw in the very
         // case this waits for.
         return [] { return !Engine::Scenes::FindComponent<Match>(); };
     }},
    {"carrying", "The user's skater has the puck",
     [](Driver&, Words&) -> Test {
         // Without the first check, no skater and a loose puck would compare as equal nulls.
         return [] { return Skater() && Skater() == Controls().GetMatch()->PossessionPlayer(); };
     }},
    {"skating [<|<=|=|>=|>] SPEED", "His metres a second towards the goal he attacks",
     [](Driver&, Words& words) -> Test {
         return [holds = ReadComparison(words)] {
             // The sign follows the attack: a velocity of -5 with a forward value of -1 counts as
             // 5, and skating backwards is negative.
             return Skater() && holds(Skater()->Velocity().y * Skater()->team->forwardZValue);
         };
     }},
};

}  // namespace
}  // namespace Lab
