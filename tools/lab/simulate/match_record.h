#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "lab/simulate/camera_meter.h"
#include "match/match.h"
#include "match/rules/stop_play_info.h"

namespace Lab {

/// Where a side's shots come from, in bands of distance from the goal-line centre they aim at:
/// the crease, the slot, the high slot and circle tops, the point.
struct ShotChart {
    static constexpr std::array kBandEdges{6.0f, 12.0f, 18.0f};
    static constexpr std::array kBandNames{"< 6 m", "6-12 m", "12-18 m", ">= 18 m"};
    static int BandOf(float metres);

    std::array<int, kBandNames.size()> shots{};
    std::array<int, kBandNames.size()> goals{};  ///< by the shooter of the last shot
    int shotsByDefenders = 0;
    int goalsByDefenders = 0;
};

struct SideRecord {
    std::array<char, 64> team{};
    float overall = 0;
    int goals = 0;
    int shots = 0;
    int shotsOnTarget = 0;  ///< goals, and shots that the goalie stopped
    int passes = 0;
    int passesCompleted = 0;
    int checks = 0;  ///< pokes and body checks that came off
    int penalties = 0;
    int faceoffsWon = 0;
    float possessionSeconds = 0;
    int shootoutTurns = 0;
    int shootoutGoals = 0;
    ShotChart chart;  ///< for the summary only
};

/// How one simulated match went. Plain bytes, so that it can cross from a worker process.
struct MatchRecord {
    static constexpr int kNoWinner = -1;
    static constexpr int kReasonCount =
        static_cast<int>(HockeyBase::StopPlayInfo::Reason::ManualStop) + 1;

    std::uint64_t seed = 0;
    HockeyBase::Match::MatchEndReason endReason{};
    int winner = kNoWinner;  ///< a side's index
    int frames = 0;
    float gameSeconds = 0;
    float cpuSeconds = 0;
    int errors = 0;
    std::array<int, kReasonCount> stoppages{};
    std::array<SideRecord, HockeyBase::Match::kTeamCount> sides;
    AttackTurn attackTurn;  ///< for the summary only
};

std::string ToJsonLine(const MatchRecord& record);
/// A table of means per match.
std::string Summarise(std::span<const MatchRecord> records);

}  // namespace Lab
