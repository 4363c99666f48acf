#pragma once

namespace HockeyBase {

class Goal;
class Player;

/// What the match asks of whatever shows it: stage directions that it gives and does not wait for.
/// A match without a presentation, as in a simulation, plays the same.
class MatchPresentation {
public:
    virtual ~MatchPresentation() = default;

    /// The house lights, as for play.
    virtual void FullLighting() {}
    virtual void StartIntroLights() {}
    virtual void EndIntroLights() {}
    /// Dims the house and picks out the scorer and the goal.
    virtual void StartGoalLights(Player& /*scorer*/, Goal& /*goal*/) {}
    virtual void EndGoalLights() {}
};

}  // namespace HockeyBase
