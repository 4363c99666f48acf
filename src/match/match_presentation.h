#pragma once

#include <functional>

#include "engine/math/vector.h"

namespace HockeyBase {

class Goal;
class MatchGenerator;
class Player;
class Team;

/// What the match asks of whatever shows it: stage directions that it gives and does not wait for,
/// the cinematics that it waits on, and the wipe that hides its cuts. A match without a
/// presentation, as in a simulation, plays the same: nothing is shown, every cinematic is over at
/// once and every cut is covered at once.
class MatchPresentation {
public:
    virtual ~MatchPresentation() = default;

    /// The match is built and its sides are known: dress the stadium for them.
    virtual void DressStadium(const MatchGenerator& /*settings*/) {}

    /// The house lights, as for play.
    virtual void FullLighting() {}
    virtual void StartIntroLights() {}
    virtual void EndIntroLights() {}
    /// Dims the house and picks out the scorer and the goal.
    virtual void StartGoalLights(Player& /*scorer*/, Goal& /*goal*/) {}
    virtual void EndGoalLights() {}
    /// A player hit the glass at this world point, changing his velocity by so much (m/s).
    virtual void ShakeGlass(Engine::Vector3 /*point*/, Engine::Vector3 /*velocityChange*/) {}
    /// Play starts afresh after a cut: the follow camera takes up its place behind it at once.
    virtual void ResetFollowCamera() {}

    virtual void PlayIntro() {}
    virtual bool IntroPlaying() const { return false; }
    /// Moves the intro on to its next part.
    virtual void SkipIntro() {}
    virtual void PlayGoalCelebration() {}
    /// Starts a cinematic of the winners, at once or behind the wipe. Returns its length in
    /// seconds.
    virtual float PlayWinnersCelebration(Team& /*winner*/, bool /*behindTransition*/) { return 0; }

    /// From the start of a wipe until its action has run.
    virtual bool TransitionActive() const { return false; }
    /// Runs the action when the screen is covered. It is dropped while a wipe is active.
    virtual void DoTransition(std::function<void()> covered) { covered(); }
};

}  // namespace HockeyBase
