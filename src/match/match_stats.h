#pragma once

#include <array>
#include <optional>
#include <vector>

#include "match/match.h"

namespace HockeyBase {

struct GoalStat {
    bool OwnGoal = false;
    bool InOffPost = false;  ///< the puck has hit the frame since the last shot
    Engine::Vector3 PuckCrossedLinePosition;
    int ShotStatIndex = -1;  ///< in the shooting side's shots of the same period; -1 for no shot
    Rulebook::AdvantageType ScoringTeamAdvantage = Rulebook::AdvantageType::NoAdvantage;
};

struct ShotStat {
    bool OnTarget = false;  ///< it went in, or a goalie was the next to have the puck
    Engine::Vector3 ShotFromPosition;
    Engine::Vector3 CrossedLinePosition;
    Engine::Ref<Player> ScoringPlayer;  ///< the shooter
    Engine::Ref<Player> AssistPlayer;
    Engine::Ref<Player> SecondAssistPlayer;
};

struct PenaltyStat {
    Engine::Ref<Player> CommittingPlayer;
};

struct TeamPeriodStats {
    std::vector<GoalStat> GoalStats;
    std::vector<ShotStat> ShotStats;
    std::vector<PenaltyStat> PenaltyStats;
    int FaceoffWins = 0;
    /// Seconds of game time, by `RinkZone` as this side sees it.
    std::array<float, kRinkZoneCount> PossessionDurationRinkZone{};

    float PossessionDurationTotal() const;
};

struct PeriodStats {
    std::array<HockeyBase::TeamPeriodStats, Match::kTeamCount> TeamPeriodStats;
    float Elapsed = 0.0f;  ///< seconds of game time with the clock running
    bool Played = false;
};

struct ShootoutStat {
    bool ShotOnTarget = false;
    bool ShotScored = false;
};

struct ShootoutStats {
    std::vector<HockeyBase::ShootoutStat> ShootoutStat;
    bool PlayedShootout = false;
    int TurnsTaken = 0;

    int Score() const;
};

/// What happened, by period and side. Period numbers start at 1, and all overtime periods share
/// one record.
class MatchStats : public Engine::Component {
public:
    using PeriodType = Rulebook::PeriodType;

    int PeriodCountIncludingOvertime() const;
    int GetPeriodIndex(int periodNumber, PeriodType periodType) const;
    /// 0 for the home side, 1 for the away side.
    static int GetTeamIndex(const Team* team);

    /// The regulation periods in order, then overtime.
    const std::vector<PeriodStats>& Periods() const { return _periodStats; }
    const PeriodStats& GetPeriodStats(int periodNumber, PeriodType periodType) const;
    PeriodStats& CurrentPeriodStats();
    auto& CurrentPeriodTeamStats() { return CurrentPeriodStats().TeamPeriodStats; }
    const TeamPeriodStats& GetTeamPeriodStats(const Team* team, int periodNumber,
                                              PeriodType periodType) const;
    /// For a record of a match that was not played out, as a simulation writes it.
    TeamPeriodStats& GetTeamPeriodStats(const Team* team, int periodNumber, PeriodType periodType) {
        return _periodStats.at(GetPeriodIndex(periodNumber, periodType))
            .TeamPeriodStats[GetTeamIndex(team)];
    }

    int GetShotCount(const Team* team, int periodNumber, PeriodType periodType) const;
    int GetGoalCountNoAdvantage(const Team* team, int periodNumber, PeriodType periodType) const;
    int GetGoalCountPowerplay(const Team* team, int periodNumber, PeriodType periodType) const;
    int GetGoalCountShorthanded(const Team* team, int periodNumber, PeriodType periodType) const;
    int GetGoalCountTotal(const Team* team, int periodNumber, PeriodType periodType) const;
    int GetGoalCountTotal(const Team* team) const;
    int GetPenaltyCountTotal(const Team* team) const;

    /// The two sides add up to 100; 50 each while nobody has had the puck.
    int GetPeriodPossessionPercentage(const Team* team, int periodNumber,
                                      PeriodType periodType) const;
    int GetMatchPossessionPercentage(const Team* team) const;
    float GetMatchPossessionDurationTotal(const Team* team) const;

    const ShootoutStats& GetShootoutStats(const Team* team) const;
    /// The furthest the side has been behind, as 0 or less.
    int GetWorstGoalDifference(const Team* team) const;
    void SetWorstGoalDifference(const Team* team, int value);
    void ResetShotInProgress();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    bool InShootout() const;
    ShootoutStats& ShootingSideStats();
    ShotStat* ShotInProgress();
    void OnPuckShot(std::optional<Engine::Vector2> target);
    void OnChangedPossession(Player* previous, Player* next);
    void OnGoalScored(const ScoredGoalInfo& info);
    void RecordGoal(const ScoredGoalInfo& info);
    void RecordShootoutShot(bool onTarget);
    void OnFaceoffExit();

    Engine::Ref<Match> _match;
    std::vector<PeriodStats> _periodStats;
    std::array<ShootoutStats, Match::kTeamCount> _shootoutStats;
    int _shotInProgressIndex = -1;  ///< -1 once somebody has the puck again
    int _shotInProgressTeamIndex = -1;
    bool _puckHitPost = false;
    bool _shootoutShotThisTurn = false;
    std::array<int, Match::kTeamCount> _worstGoalDifference{};
};

}  // namespace HockeyBase
