#pragma once

#include <array>
#include <span>

#include "club/cards/player_card.h"
#include "match/teams/team_data.h"

namespace Club {

class Deck;

/// The 22 cards that play. A slot has a fixed position: two goalies, then four of each kind of
/// skater, one for each line.
class FranchiseSquad : public PlayerCards {
public:
    using PlayerPosition = HockeyBase::PlayerPosition;

    static constexpr int kGoalieStart = 0, kReserveGoalie = 1;
    static constexpr int kLeftDefenceStart = 2, kRightDefenceStart = 6;
    static constexpr int kLeftWingStart = 10, kRightWingStart = 14, kCenterStart = 18;

    struct HockeyTeamAverages : HockeyBase::TeamData::TeamAverages {
        std::array<float, HockeyBase::HockeyConstants::kStandardLineCount> LineOverall{};

        void Clear();
        /// 0 to 1; 0 for what is not a line.
        float GetNormalisedLineOverall(int line) const;
    };

    HockeyTeamAverages TeamAttributes;

    /// 0 for the goalies.
    static int GetLineForPlayerIndex(int index);
    /// `None` outside the squad.
    static PlayerPosition GetPositionForPlayerIndex(int index);

    /// Null for an empty slot, or one that is not there.
    PlayerCard* At(int slot) const;
    /// The starting goalie is on every line.
    PlayerCard* GetPlayerForLine(PlayerPosition position, int line) const;
    /// In line order; of the goalies only the one who starts.
    std::vector<PlayerCard*> GetPlayersByPosition(PlayerPosition position) const;
    PlayerCard* Captain() const;
    void SetCaptain(PlayerCard& card);

    /// In percent: for captains, and for players who share a club or a country.
    float GetLineBoost(int line, Deck* deck) const;
    /// Whether it beats a card that plays in its position.
    bool IsPlayerGoodEnoughForSquad(const PlayerCard& player) const;
    /// One that neither the squad wears nor the list holds; -1 if there is none.
    int GetRandomAvailableShirtNumber(std::span<const int> excludeShirtNumbers = {}) const;
    void RecalculateAverages();

private:
    /// Centre, wings, defenders and goalie, without the empty slots.
    std::vector<PlayerCard*> Lineup(int line) const;
};

}  // namespace Club
