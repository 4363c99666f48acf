/*
 * Turns the records of simulated matches into text: ToJsonLine writes one match as a JSON object,
 * and Summarise a table of means over many. Both go through kCounts, so a count added there
 * appears in each. The table ends with a histogram of camera angles, which pools the frames of all
 * the matches, and the ratio of game time to CPU time.
 */
#include "lab/simulate/match_record.h"

#include <fmt/ranges.h>

#include <cmath>
#include <numeric>

#include "engine/serial/json.h"

namespace Lab {
namespace {

using HockeyBase::Match;

// Looked up by the enum's number, so the names must stay in the enum's order. The same holds for
// kStoppages, whose length must also fit the record's array of stoppages.
constexpr std::array kEndReasons{"Unknown", "Quit", "RegulationTimeEnd", "OvertimeEnd",
                                 "ShootoutEnd"};
constexpr std::array kStoppages{"Unknown",  "Icing",           "FrozenPuck",
                                "Offside",  "PuckOutOfBounds", "CheckFromBehind",
                                "Charging", "Tripping",        "ManualStop"};
constexpr std::pair<const char*, int SideRecord::*> kCounts[] = {
    {"goals", &SideRecord::goals},
    {"shots", &SideRecord::shots},
    {"shots_on_target", &SideRecord::shotsOnTarget},
    {"passes", &SideRecord::passes},
    {"passes_completed", &SideRecord::passesCompleted},
    {"checks", &SideRecord::checks},
    {"penalties", &SideRecord::penalties},
    {"faceoffs_won", &SideRecord::faceoffsWon},
    {"shootout_turns", &SideRecord::shootoutTurns},
    {"shootout_goals", &SideRecord::shootoutGoals},
};

// The first format leaves the object open, the counts each add a field with a leading comma, and
// the last line closes it. The team's name is read up to its zero byte, and Engine::ToJson
// supplies its quotes.
std::string ToJson(const SideRecord& side) {
    std::string json = fmt::format(R"({{"team":{},"overall":{:.1f})",
                                   Engine::ToJson(std::string(side.team.data())), side.overall);
    for (const auto& [name, count] : kCounts) json += fmt::format(R"(,"{}":{})", name, side.*count);
    return json + fmt::format(R"(,"possession_seconds":{:.1f}}})", side.possessionSeconds);
}

}  // namespace

int ShotChart::BandOf(float metres) {
    // Counts the edges at or below the distance, so an edge belongs to the band beyond it: 5.9 m
    // gives 0, 6 m gives 1, and 18 m or more gives 3, the last name.
    return static_cast<int>(std::ranges::upper_bound(kBandEdges, metres) - kBandEdges.begin());
}

std::string ToJsonLine(const MatchRecord& record) {
    std::vector<std::string> stoppages;
    for (size_t reason = 0; reason < kStoppages.size(); ++reason) {
        // Reasons that never came up are left out, so the object of stoppages may be empty.
        if (record.stoppages[reason] > 0)
            stoppages.push_back(
                fmt::format(R"("{}":{})", kStoppages[reason], record.stoppages[reason]));
    }
    // Shifted by one, because no winner is -1: -1 gives null, 0 home and 1 away. The values carry
    // their own quotes, so that null stays bare.
    constexpr std::array kWinners{"null", R"("home")", R"("away")"};
    return fmt::format(
        R"({{"seed":{},"end_reason":"{}","winner":{},"frames":{},"game_seconds":{:.1f},)"
        R"("cpu_seconds":{:.2f},"errors":{},"stoppages":{{{}}},"home":{},"away":{},)"
        R"("attack_turn_most":{:.1f}}})",
        record.seed, kEndReasons.at(static_cast<size_t>(record.endReason)),
        kWinners.at(record.winner + 1), record.frames, record.gameSeconds, record.cpuSeconds,
        record.errors, fmt::join(stoppages, ","), ToJson(record.sides[0]), ToJson(record.sides[1]),
        record.attackTurn.mostDegrees);
}

/// A histogram of the frames of play by how far the camera turned the attack from the screen's up.
static std::string SummariseAttackTurn(std::span<const MatchRecord> records) {
    // Frames are added up, so a long match weighs more than a short one; the angles keep the
    // greatest of any match.
    AttackTurn all;
    for (const MatchRecord& record : records) {
        for (int bin = 0; bin < AttackTurn::kBins; ++bin)
            all.frames[bin] += record.attackTurn.frames[bin];
        all.mostDegrees = std::max(all.mostDegrees, record.attackTurn.mostDegrees);
        all.mostBehindNet = std::max(all.mostBehindNet, record.attackTurn.mostBehindNet);
        all.mostInCorner = std::max(all.mostInCorner, record.attackTurn.mostInCorner);
    }
    const double total = std::accumulate(all.frames.begin(), all.frames.end(), 0.0);
    // Without a frame of play there is no table, and the shares below never divide by zero.
    if (total == 0) return {};
    std::string table = fmt::format(
        "attack turned from up, {:.0f} frames of play, at most {:.1f}°; behind a net {:.1f}°, in a "
        "corner {:.1f}°\n",
        total, all.mostDegrees, all.mostBehindNet, all.mostInCorner);
    for (int bin = 0; bin < AttackTurn::kBins; ++bin) {
        if (all.frames[bin] == 0) continue;
        // A mark stands for 2 %, rounded up, so that even a rare angle shows: 7.3 % gives four
        // marks, 0.01 % gives one.
        const double share = 100 * all.frames[bin] / total;
        table += fmt::format("  {:>2}-{:<3}{:>8.3f} % {}\n", bin * AttackTurn::kBinDegrees,
                             (bin + 1) * AttackTurn::kBinDegrees, share,
                             std::string(static_cast<std::size_t>(std::ceil(share / 2)), '#'));
    }
    return table;
}

std::string Summarise(std::span<const MatchRecord> records) {
    // Takes a pointer to a member or a function of the record, which std::invoke calls alike. It
    // needs at least one record, since it divides by their number.
    const auto mean = [&](auto measure) {
        double sum = 0;
        for (const MatchRecord& record : records) sum += std::invoke(measure, record);
        return sum / static_cast<double>(records.size());
    };
    std::string table = fmt::format("{:<20}{:>8}{:>8}\n", fmt::format("{} matches", records.size()),
                                    "home", "away");
    const auto addSides = [&](std::string_view name, auto ofSide) {
        table += fmt::format("{:<20}{:>8.2f}{:>8.2f}\n", name, ofSide(0), ofSide(1));
    };
    const auto count = [&](int side, int SideRecord::* member) {
        return mean([&](const MatchRecord& record) { return record.sides[side].*member; });
    };

    addSides("wins %", [&](int side) {
        // The mean of true and false is the share of matches won. A match without a winner counts
        // for neither side, so the columns may add up to less than 100.
        return 100 * mean([&](const MatchRecord& record) { return record.winner == side; });
    });
    for (const auto& [name, member] : kCounts)
        addSides(name, [&](int side) { return count(side, member); });
    // Here the column is the shooting side: how many of its shots on target were kept out.
    // Dividing two means gives the ratio of the totals, as both have the same number of matches
    // below: 3 goals from 30 shots give 90 %, whatever match they fell in.
    addSides("shots saved %", [&](int side) {
        return 100 *
               (1 - count(side, &SideRecord::goals) / count(side, &SideRecord::shotsOnTarget));
    });
    // By the side's goalie, against the other side's turns.
    addSides("shootout saved %", [&](int side) {
        const double turns = count(1 - side, &SideRecord::shootoutTurns);
        // Matches may well end without a shootout, and then there are no turns to divide by.
        return turns > 0 ? 100 * (1 - count(1 - side, &SideRecord::shootoutGoals) / turns) : 0.0;
    });
    addSides("possession %", [&](int side) {
        const auto seconds = [&](int of) {
            return mean(
                [&](const MatchRecord& record) { return record.sides[of].possessionSeconds; });
        };
        // Measured against the two sides' time together, not the match's length, so the columns
        // add up to 100.
        return 100 * seconds(side) / (seconds(0) + seconds(1));
    });
    addSides("faceoffs won %", [&](int side) {
        return 100 * count(side, &SideRecord::faceoffsWon) /
               (count(0, &SideRecord::faceoffsWon) + count(1, &SideRecord::faceoffsWon));
    });
    addSides("passes arriving %", [&](int side) {
        return 100 * count(side, &SideRecord::passesCompleted) / count(side, &SideRecord::passes);
    });
    // Means over the charts of one side; the measure picks the number from each chart.
    const auto ofChart = [&](int side, auto measure) {
        return mean([&](const MatchRecord& record) { return measure(record.sides[side].chart); });
    };
    for (size_t band = 0; band < ShotChart::kBandNames.size(); ++band) {
        addSides(fmt::format("shots {}", ShotChart::kBandNames[band]), [&](int side) {
            return ofChart(side, [&](const ShotChart& chart) { return chart.shots[band]; });
        });
        addSides(fmt::format("goals {}", ShotChart::kBandNames[band]), [&](int side) {
            return ofChart(side, [&](const ShotChart& chart) { return chart.goals[band]; });
        });
    }
    addSides("shots by defenders", [&](int side) {
        return ofChart(side, [](const ShotChart& chart) { return chart.shotsByDefenders; });
    });
    addSides("goals by defenders", [&](int side) {
        return ofChart(side, [](const ShotChart& chart) { return chart.goalsByDefenders; });
    });

    const auto addMatch = [&](std::string_view name, double value) {
        // Rows for the match as a whole have one value, and those at zero are left out.
        if (value > 0) table += fmt::format("{:<20}{:>8.2f}\n", name, value);
    };
    for (size_t reason = 0; reason < kStoppages.size(); ++reason) {
        addMatch(kStoppages[reason],
                 mean([&](const MatchRecord& record) { return record.stoppages[reason]; }));
    }
    for (size_t reason = 0; reason < kEndReasons.size(); ++reason) {
        addMatch(fmt::format("{} %", kEndReasons[reason]),
                 100 * mean([&](const MatchRecord& record) {
                     return record.endReason == static_cast<Match::MatchEndReason>(reason);
                 }));
    }
    addMatch("errors", mean(&MatchRecord::errors));
    table += SummariseAttackTurn(records);
    // Total game time over total CPU time: two matches of 3600 s that took 10 and 30 CPU seconds
    // give 180, not 240, the mean of their own ratios.
    addMatch("game s per CPU s", mean(&MatchRecord::gameSeconds) / mean(&MatchRecord::cpuSeconds));
    return table;
}

}  // namespace Lab
