/*
 * Gives a drive script its words for a match: starting one, running it to a state, moving the
 * puck, handing out a penalty, setting the clock, and asking for the score or the state. Each word
 * is a constant whose lambda takes its arguments from the words and then looks the match up in the
 * scene, so that no match is held from one command to the next. The final score outlives its match
 * as a finished string, noted by a listener that `play-until` adds while it waits.
 */
#include "engine/core/per_application.h"
#include "engine/scene/scenes.h"
#include "lab/drive/command.h"
#include "lab/drive/sides.h"
#include "lab/match_setup.h"
#include "match/match_generator.h"
#include "match/rink/puck.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"

namespace Lab {
namespace {

using namespace HockeyBase;

// Bounds the wait in `match`, so that a match that never reaches its intro fails the command
// instead of holding up the script.
constexpr int kMostGenerationFrames = 1000;

// Null while there is no match; `score` and `state` have an answer for that case and so call this
// rather than RunningMatch.
Match* FindMatch() {
    return Engine::Scenes::FindComponent<Match>();
}

// For the words that make no sense without a match: the script gets an error instead of a null
// pointer.
Match& RunningMatch() {
    Match* match = FindMatch();
    if (!match) throw std::runtime_error("no match is running");
    return *match;
}

// Reads as "Reds 2 - 1 Blues", home side first. Both teams and their team data must already be
// set, as they are dereferenced unchecked.
std::string ScoreLine(const Match& match) {
    const Team &home = *match.HomeTeam(), &away = *match.AwayTeam();
    return fmt::format("{} {} - {} {}", home.teamData->DisplayName(), home.score, away.score,
                       away.teamData->DisplayName());
}

/// The match that ended last: one between two computer sides is gone in the frame that it reaches
/// its results.
struct LastMatch {
    std::optional<std::string> score;
};

// Hands out a reference, so that the listener in Arrival writes the same value that `score` reads
// later.
std::optional<std::string>& FinalScore() {
    return Engine::PerApplication<LastMatch>().score;
}

/// Notices a state entered and left within one frame, and the end of the match.
class Arrival : public Engine::Tracked {
public:
    // Only a path listed in kMatchStatePaths gets a listener. Any other, such as the mere
    // beginning of a path, is left to the comparison that `play-until` makes between frames.
    Arrival(Match& match, const std::string& path) {
        if (std::ranges::count(kMatchStatePaths, path) > 0) {
            match.StateManager->State(path).OnEnterState.Add(this, [this] { _arrived = true; });
        }
        // The text has to be made inside the event, while the teams can still be read; afterwards
        // there may be no match to ask.
        match.Generator->OnMatchEnded.Add(
            this, [](Match* ended, Match::MatchEndReason) { FinalScore() = ScoreLine(*ended); });
    }

    // Once true it stays true, even if the state has been left again by the time anyone asks.
    bool Arrived() const { return _arrived; }

private:
    bool _arrived = false;
};

// Takes the options in any order; a repeated one overwrites the earlier. With "computer tier 2
// home X" the home side is X, played by the computer, in tier 2.
MatchSetup ReadSetup(Words& words) {
    MatchSetup setup{.homeIsHuman = true};
    while (!words.IsAtEnd()) {
        if (words.Accept("computer")) {
            setup.homeIsHuman = false;
        } else if (words.Accept("home")) {
            setup.home = words.Next();
        } else if (words.Accept("away")) {
            setup.away = words.Next();
        } else if (words.Accept("tier")) {
            setup.tier = words.Integer();
        } else {
            // Whatever is no keyword names the stadium, so this branch must stay last.
            setup.stadium = words.Next();
        }
    }
    return setup;
}

const DriveCommand kMatch(
    "match [STADIUM] [computer] [home TEAM] [away TEAM] [tier N]",
    "Starts a match without the menus, up to its intro; the user has the home side",
    [](Driver& driver, Words& words) {
        MatchGenerator& generator = ReadSetup(words).MakeGenerator();
        generator.GenerateMatch(false, false);
        // During the first frames there is no generated match yet, hence the null check before its
        // state is asked for.
        const auto inIntro = [&generator] {
            return generator.GeneratedMatch &&
                   generator.GeneratedMatch->StateManager->State(kIntroState).Active();
        };
        if (!driver.RunUntil(inIntro, kMostGenerationFrames))
            throw std::runtime_error("the match was not generated");
    });

const DriveCommand kPlayUntil(
    "play-until STATE [TIME]",
    "Lets the match run to a state, skipping whatever waits to be skipped",
    [](Driver& driver, Words& words) {
        // Makes 72000 frames, which is 20 minutes at 60 frames a second.
        constexpr int kWholeMatchFrames = 20 * 60 * 60;
        const std::string path = words.Next();
        // Has to listen before the first frame runs, or a state that comes and goes in that frame
        // would be missed.
        Arrival arrival(RunningMatch(), path);
        const auto arrived = [&path, &arrival] {
            // Asked first because the match may be gone by now, and RunningMatch would then throw
            // although the state was reached.
            if (arrival.Arrived()) return true;
            Match& match = RunningMatch();
            if (match.StateManager->StateMachine.CurrentPath().starts_with(path)) return true;
            // Comes after both tests, so that a state the script asked for is not itself skipped.
            SkipIfWaiting(match);
            return false;
        };
        if (!driver.RunUntil(arrived, words.IsAtEnd() ? kWholeMatchFrames : words.Frames()))
            throw std::runtime_error("the match did not get there");
    });

const DriveCommand kPuck("puck X Y Z [VX VY VZ]", "Sets the puck loose there, with that velocity",
                         [](Driver&, Words& words) {
                             Match& match = RunningMatch();
                             match.PuckGoesLoose();
                             match.GetPuck()->ResetPuck(words.Vector());
                             // Three numbers only place the puck; a velocity is set only if more
                             // words follow.
                             if (!words.IsAtEnd()) match.GetPuck()->SetVelocity(words.Vector());
                         });

// Far enough past the goalie, and fast enough, to cross the goal line within a few frames.
constexpr Engine::Vector3 kShotIntoTheNet{0.8f, 0.3f, 27.2f};
constexpr float kShotIntoTheNetSpeed = 10.0f;  ///< metres a second

const DriveCommand kGoalFor("goal-for home|away|user|opponent",
                            "Slides the puck past the goalie into the goal that side attacks",
                            [](Driver&, Words& words) {
                                Match& match = RunningMatch();
                                // Serves as the sign of the direction of attack. With -1 the puck
                                // starts at z = -27.2 and slides at -10, the mirror image of the
                                // shot with 1.
                                const float forward = SideOf(match, ReadSide(words)).forwardZValue;
                                match.PuckGoesLoose();
                                Engine::Vector3 from = kShotIntoTheNet;
                                from.z *= forward;
                                match.GetPuck()->ResetPuck(from);
                                match.GetPuck()->SetVelocity(
                                    {0.0f, 0.0f, kShotIntoTheNetSpeed * forward});
                            });

const DriveCommand kFoul("foul home|away", "That side's centre is given a delayed minor penalty",
                         [](Driver&, Words& words) {
                             Match& match = RunningMatch();
                             const Team& team =
                                 *(words.Next() == "home" ? match.HomeTeam() : match.AwayTeam());
                             // The penalty goes to the first of the side's active rink players, so
                             // there must be at least one.
                             match.StateManager->sinBinKeeping->DelayPenalty(
                                 team.ActiveRinkPlayers().front(), false,
                                 StopPlayInfo::Reason::Tripping);
                         });

const DriveCommand kClock("clock SECONDS", "Sets what is left of the period",
                          [](Driver&, Words& words) {
                              RunningMatch().StateManager->timeKeeping->remainingTime =
                                  words.Number();
                          });

const DriveCommand kScore("score", "Prints the score, or the last match's once it has gone",
                          [](Driver&, Words&) {
                              // A match in the scene takes precedence; the noted score of an
                              // earlier one is printed only when there is none.
                              if (const Match* match = FindMatch()) {
                                  fmt::print("{}\n", ScoreLine(*match));
                              } else if (FinalScore()) {
                                  fmt::print("{}\n", *FinalScore());
                              } else {
                                  throw std::runtime_error("no match has been played");
                              }
                          });

const DriveCondition kState(
    "state PATH", "The match is in this state, or in one inside it",
    [](Driver&, Words& words) -> Test {
        // The added dot makes whole names match: "A.B." begins "A.B." and "A.B.C." but not
        // "A.Bc.". Without a match the condition is simply false.
        return [path = words.Next() + "."] {
            const Match* match = FindMatch();
            return match &&
                   (match->StateManager->StateMachine.CurrentPath() + ".").starts_with(path);
        };
    });

}  // namespace
}  // namespace Lab
