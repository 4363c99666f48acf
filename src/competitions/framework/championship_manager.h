#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "competitions/framework/championship_base.h"
#include "engine/scene/service.h"

namespace Championship {

/// Holds the competition that the user is playing, and moves it on after each match.
class ChampionshipManager : public Engine::Service<ChampionshipManager> {
public:
    static constexpr std::string_view kUnknownTeamNameKey = "ClubTeam/TBD";

    /// The user's choice of team, as modes save it.
    struct SelectionOneTeam {
        int SelectedTeamId = 0;
        MatchSpeed Speed = MatchSpeed::MatchSpeed1;
    };

    std::shared_ptr<ChampionshipBase> ActiveChampionship;

    /// The active competition if there is one and it is of this kind.
    template <class Kind = ChampionshipBase>
    static Kind* Active() {
        return Instance() ? dynamic_cast<Kind*>(Instance()->ActiveChampionship.get()) : nullptr;
    }
    /// Both ends included.
    static int GetGlobalRandom(int min, int max);
    static std::string GetTeamName(int teamId);

    /// Finishes the round, saves, and prepares the next match.
    void AdvanceTournament();
};

}  // namespace Championship
