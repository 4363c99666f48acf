/*
 * Completes a team's line-ups from its roster while keeping the choices already made. Regular
 * lines are filled first, since the smaller line sets and the shootout order are copied from them.
 * Goalies and extra men are then topped up straight from the roster. Players are referred to by
 * their index in `PlayerData` throughout, and `kEmptySlot` marks a gap.
 */
#include "match/teams/line_generation.h"

#include <algorithm>

#include "match/teams/team_data.h"
#include "players/player_data.h"

namespace HockeyBase {
namespace {

using enum FormationType;
using Lines = std::vector<TeamLineData>;

constexpr int kEmptySlot = TeamLineData::kEmptySlot;
constexpr size_t kFullLineSize = kPlayer5ManLineup.size() - 1;

/// A line set that is the regular lines without their first skaters.
struct PartialSet {
    // A pointer to member, so that one function can serve all the line sets.
    Lines TeamData::* lines;
    size_t skipSize;
    FormationType offense, defense, pressure;
};

constexpr PartialSet kPartialSets[] = {
    {&TeamData::Regular4ManLines, 1, Cycle, TwoOneTwo, Attacking},
    {&TeamData::Regular3ManLines, 2, Cycle, TwoOneTwo, Attacking},
    {&TeamData::PenaltyKill4ManLines, 1, TwoTwo, TwoTwo, Defensive},
    {&TeamData::PenaltyKill3ManLines, 2, TwoTwo, TwoTwo, Defensive},
    {&TeamData::PowerPlay5ManLines, 0, Umbrella, Umbrella, Attacking},
    {&TeamData::PowerPlay4ManLines, 1, Umbrella, Umbrella, Attacking},
};

bool Contains(const std::vector<int>& indexes, int index) {
    return std::ranges::find(indexes, index) != indexes.end();
}

bool IsPlaceholder(const TeamLineData& line) {
    return std::ranges::all_of(line.LinePlayerIndexes,
                               [](int index) { return index == kEmptySlot; });
}

void GenerateRegularLines(TeamData& team) {
    Lines& lines = team.RegularLines;
    // Every line gets the same number of slots. A player cut off a line that is too long counts as
    // unplaced below, unless another line has him.
    for (TeamLineData& line : lines) line.LinePlayerIndexes.resize(kFullLineSize, kEmptySlot);

    for (int player = 0; player < std::ssize(team.PlayerData); ++player) {
        const PlayerPosition position = team.PlayerData[player]->position;
        if (position == PlayerPosition::None || position == PlayerPosition::GoalieOrExtra) continue;
        // A player who already has a place in some line keeps it, so a second run adds nobody
        // twice.
        if (std::ranges::any_of(lines, [&](const TeamLineData& line) {
                return Contains(line.LinePlayerIndexes, player);
            }))
            continue;

        // The position's numeric value is the slot in a line, so the skaters' enum values must
        // stay below `kFullLineSize`.
        const auto slot = static_cast<size_t>(position);
        // Takes the first line with a gap at this position. If there are two lines and both have a
        // centre, a third centre opens a third line whose other slots stay empty.
        const auto open = std::ranges::find(lines, kEmptySlot, [&](const TeamLineData& line) {
            return line.LinePlayerIndexes[slot];
        });
        TeamLineData& line = open != lines.end()
                                 ? *open
                                 : lines.emplace_back(std::vector<int>(kFullLineSize, kEmptySlot));
        line.LinePlayerIndexes[slot] = player;
    }
}

void GeneratePartialLines(TeamData& team, const PartialSet& set) {
    Lines& lines = team.*set.lines;
    const Lines& regular = team.RegularLines;
    // Lines of the wrong size for this set are dropped, which may leave it empty and so rebuilt
    // below.
    std::erase_if(lines, [&](const TeamLineData& line) {
        return line.LinePlayerIndexes.size() != kFullLineSize - set.skipSize;
    });
    // The initialiser takes defense before offense, unlike the fields of `PartialSet`.
    if (lines.empty()) lines.assign(regular.size(), {{}, set.defense, set.offense, set.pressure});
    // One filled slot anywhere marks the set as chosen, and it is left alone. New lines have no
    // indexes yet and so pass as placeholders.
    if (lines.size() != regular.size() || !std::ranges::all_of(lines, IsPlaceholder)) return;

    for (size_t line = 0; line < lines.size(); ++line) {
        const std::vector<int>& full = regular[line].LinePlayerIndexes;
        // With five slots and a `skipSize` of 2, slots 2 to 4 are copied, gaps included.
        lines[line].LinePlayerIndexes.assign(
            full.begin() + static_cast<std::ptrdiff_t>(set.skipSize), full.end());
    }
}

void AppendEvery(PlayerPosition position, const TeamData& team, std::vector<int>& indexes) {
    for (int player = 0; player < std::ssize(team.PlayerData); ++player) {
        // Existing entries keep their order at the front; missing players follow in roster order.
        if (team.PlayerData[player]->position == position && !Contains(indexes, player))
            indexes.push_back(player);
    }
}

void GenerateShootoutOrder(TeamData& team) {
    // Only an empty order is filled, from the first regular line. Gaps are then removed from
    // either kind, so no taker is an empty slot.
    if (team.ShootoutOrder.empty() && !team.RegularLines.empty())
        team.ShootoutOrder = team.RegularLines.front().LinePlayerIndexes;
    std::erase(team.ShootoutOrder, kEmptySlot);
}

}  // namespace

void EnsureLines(TeamData& team) {
    GenerateRegularLines(team);
    for (const PartialSet& set : kPartialSets) GeneratePartialLines(team, set);
    AppendEvery(PlayerPosition::GoalieOrExtra, team, team.GoalieIndexes);
    AppendEvery(PlayerPosition::Center, team, team.ExtraManIndexes);
    GenerateShootoutOrder(team);
}

}  // namespace HockeyBase
