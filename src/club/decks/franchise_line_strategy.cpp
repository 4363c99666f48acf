/*
 * Keeps the chosen and unlocked formations of six groups of lines, and copies the choices from and
 * to a team's line data. Reading a team resets what a group has unlocked to the formations its
 * line uses; later unlocks add to that. Complete sets of unlocked formations then decide a line's
 * boost. The selections alone are written back to a team, so unlocking a formation does not change
 * how a line plays.
 */
#include "club/decks/franchise_line_strategy.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "engine/core/type_table.h"

namespace Club {

using HockeyBase::TeamLineData;
using LineStrategyInfo = FranchiseLineStrategy::LineStrategyInfo;

ENGINE_TYPE(LineStrategyInfo)
    .StoredAs("FranchiseLineStrategy+LineStrategyInfo")
    .Field("Unlocked", &LineStrategyInfo::Unlocked)
    .Field("OffenseSelected", &LineStrategyInfo::OffenseSelected)
    .Field("DefenseSelected", &LineStrategyInfo::DefenseSelected)
    .Field("PressureSelected", &LineStrategyInfo::PressureSelected);

ENGINE_TYPE(FranchiseLineStrategy)
    .Field("Line1", &FranchiseLineStrategy::Line1)
    .Field("Line2", &FranchiseLineStrategy::Line2)
    .Field("Line3", &FranchiseLineStrategy::Line3)
    .Field("Line4", &FranchiseLineStrategy::Line4)
    .Field("PowerPlay", &FranchiseLineStrategy::PowerPlay)
    .Field("PenaltyKill", &FranchiseLineStrategy::PenaltyKill);

namespace {

void Apply(const LineStrategyInfo& info, TeamLineData& line) {
    line.OffenseFormation = info.OffenseSelected;
    line.DefenseFormation = info.DefenseSelected;
    line.PressureFormation = info.PressureSelected;
}

}  // namespace

// The old unlocks are cleared before the new selections go in. `Unlock` drops repeats, so a line
// with the same formation in two roles ends up with two entries, not three.
void LineStrategyInfo::SetFromLineData(const TeamLineData& line) {
    OffenseSelected = line.OffenseFormation;
    DefenseSelected = line.DefenseFormation;
    PressureSelected = line.PressureFormation;
    Unlocked.clear();
    for (const Formation formation : {OffenseSelected, DefenseSelected, PressureSelected})
        Unlock(formation);
}

bool LineStrategyInfo::Unlock(Formation formation) {
    // This check keeps `Unlocked` free of duplicates when it is filled through here.
    if (std::ranges::count(Unlocked, formation) > 0) return false;
    Unlocked.push_back(formation);
    return true;
}

bool LineStrategyInfo::HasCompletedSet(const FormationSet& set) const {
    return std::ranges::all_of(
        set, [this](Formation formation) { return std::ranges::count(Unlocked, formation) > 0; });
}

// All five sets are tested whatever group the record belongs to. A regular line with its offense,
// defense and pressure sets complete counts 3; a power play with only its own set counts 1.
int LineStrategyInfo::NumberOfCompletedSets() const {
    int complete = 0;
    for (const FormationSet& set :
         {kOffenseSet, kDefenseSet, kPressureSet, kPowerPlaySet, kPenaltyKillSet})
        complete += HasCompletedSet(set);
    return complete;
}

LineStrategyInfo* FranchiseLineStrategy::GetLineStrategyInfo(int line) {
    // The order must match the constants `kLine1` to `kLinePenaltyKill`, because callers use those
    // as indices here.
    const std::array groups{&Line1, &Line2, &Line3, &Line4, &PowerPlay, &PenaltyKill};
    return line >= 0 && line < kNumberOfLineGroups ? groups[line] : nullptr;
}

// Compares addresses, not contents: a copy of a record gives -1 even if it is equal, and so does
// null.
int FranchiseLineStrategy::GetLineIndex(const LineStrategyInfo* info) {
    for (int line = 0; line < kNumberOfLineGroups; ++line) {
        if (GetLineStrategyInfo(line) == info) return line;
    }
    return -1;
}

// The setting is multiplied by the number of complete sets: a setting of 2 with three sets gives
// 6. An unknown group, or no economy controller, gives 0.
float FranchiseLineStrategy::GetLineBoost(int line) {
    EconomyController* economy = EconomyController::Instance();
    const LineStrategyInfo* info = GetLineStrategyInfo(line);
    if (!economy || !info) return 0;
    return economy->GetEconomyTeamSettings().LineBoost.Strategy *
           static_cast<float>(info->NumberOfCompletedSets());
}

void FranchiseLineStrategy::SetFromTeamData(const HockeyBase::TeamData& team) {
    // The line constants double as indices into `RegularLines`. If the team has fewer lines than
    // four, the remaining records keep what they had.
    for (int line = kLine1; line <= kLine4 && line < std::ssize(team.RegularLines); ++line) {
        GetLineStrategyInfo(line)->SetFromLineData(team.RegularLines[line]);
    }
    // Only the first line of each special unit is read, and a team without one leaves the record
    // alone.
    if (!team.PowerPlay5ManLines.empty())
        PowerPlay.SetFromLineData(team.PowerPlay5ManLines.front());
    if (!team.PenaltyKill4ManLines.empty())
        PenaltyKill.SetFromLineData(team.PenaltyKill4ManLines.front());
}

void FranchiseLineStrategy::ApplyToTeamData(HockeyBase::TeamData& team) {
    for (int line = kLine1; line <= kLine4 && line < std::ssize(team.RegularLines); ++line) {
        const LineStrategyInfo& info = *GetLineStrategyInfo(line);
        Apply(info, team.RegularLines[line]);
        // The shorter line lists may have fewer entries than `RegularLines`, so each has its own
        // bound. Three-man lines take only the defense formation and keep their other two.
        if (line < std::ssize(team.Regular4ManLines)) Apply(info, team.Regular4ManLines[line]);
        if (line < std::ssize(team.Regular3ManLines))
            team.Regular3ManLines[line].DefenseFormation = info.DefenseSelected;
    }
    // One record serves every power play line, with five men or four, so differences between those
    // lines are lost. The penalty kill below works likewise.
    for (auto* lines : {&team.PowerPlay5ManLines, &team.PowerPlay4ManLines}) {
        for (TeamLineData& line : *lines) Apply(PowerPlay, line);
    }
    for (auto* lines : {&team.PenaltyKill4ManLines, &team.PenaltyKill3ManLines}) {
        for (TeamLineData& line : *lines) Apply(PenaltyKill, line);
    }
}

}  // namespace Club
