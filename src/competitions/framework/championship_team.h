#pragma once

#include <array>
#include <optional>
#include <span>

namespace Championship {

struct ChampionshipPlayer {
    int PlayerId = 0;
    float Fatigue = 0;
    int InjuredGamesCount = 0;
};

/// What a competition remembers of one of its teams.
class ChampionshipTeam {
public:
    static constexpr int kMaximumSquadSize = 30;

    virtual ~ChampionshipTeam() = default;

    int TeamId = 0;
    std::array<ChampionshipPlayer, kMaximumSquadSize> Players{};
    std::array<int, kMaximumSquadSize> Lineup{};  ///< player ids

    int GetTeamID() const { return TeamId; }
    /// Also resets the players.
    void SetTeamID(int team);
    virtual void ResetTeam(bool statsOnly);
    virtual void ResetPlayers();

    std::optional<ChampionshipPlayer> PlayerItemById(int playerId) const;
    /// -1 if he is not in it.
    int LineupPlayerIndexById(int playerId) const;
    void LineupSwapByIndex(int a, int b);
    void SetNewLineup(std::span<const int> lineup);
};

}  // namespace Championship
