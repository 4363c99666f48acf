#pragma once

#include <string>

namespace Club {
class Franchise;
}  // namespace Club

namespace Championship {
class HockeyChampionshipBase;
}

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace HockeyBase {
class Match;
class MatchGenerator;
class Team;
}  // namespace HockeyBase

namespace Lab {

/// A match without the menus.
struct MatchSetup {
    static constexpr int kMiddleTier = 2;

    /// A team's id or resource name; empty keeps the generator's own.
    std::string home, away;
    std::string stadium;
    int tier = kMiddleTier;
    bool homeIsHuman = false, awayIsHuman = false;

    /// A copy of the shipped generator, ready for `GenerateMatch`.
    HockeyBase::MatchGenerator& MakeGenerator() const;
};

/// The user's fixture of a mode as a match that ended with this score, without playing it: what the
/// match loader hands to the mode. Its objects go with it.
class PaperMatch {
public:
    PaperMatch(Championship::HockeyChampionshipBase& mode, int userGoals, int otherGoals);
    ~PaperMatch();
    PaperMatch(const PaperMatch&) = delete;
    PaperMatch& operator=(const PaperMatch&) = delete;

    HockeyBase::Match& Match() const { return *_match; }
    HockeyBase::Team& Human() const { return *_human; }

private:
    Engine::SceneObject* _root = nullptr;
    HockeyBase::Match* _match = nullptr;
    HockeyBase::Team* _human = nullptr;
};

/// Presses skip if the match is waiting for it: in the intro, a replay or a statistics screen.
void SkipIfWaiting(HockeyBase::Match& match);

/// Leaves the club as a user's who has played the tutorial and founded it, so that the menus open
/// on the hub.
void MarkTutorialPlayed(Club::Franchise& club);

}  // namespace Lab
