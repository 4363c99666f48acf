/*
 * Carries penalties through three lists: pending, being served, and running as an advantage. Fouls
 * from the checking keepers enter the pending list, which is converted as a whole when a penalised
 * side touches the puck, on icing or offside, or at certain faceoffs and period starts. The
 * clock's phase then decides which running list a timer joins. Match time wears the running timers
 * down, and a goal can end one early. OnStart must have subscribed the handlers before any of this
 * happens.
 */
#include "match/rules/sin_bin_keeping.h"

#include <algorithm>

#include "engine/core/type_table.h"
#include "match/match.h"
#include "match/rules/body_check_keeping.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/icing_keeping.h"
#include "match/rules/offside_keeping.h"
#include "match/rules/poke_check_keeping.h"
#include "match/rules/possession_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/player.h"

namespace HockeyBase {
namespace {

using Reason = StopPlayInfo::Reason;
using Timers = std::vector<PlayerPenaltyTimer>;

auto Against(const Team* team) {
    return [team](const PlayerPenaltyTimer& timer) { return timer.player->team == team; };
}

int CountAgainst(const Timers& timers, const Team* team) {
    return static_cast<int>(std::ranges::count_if(timers, Against(team)));
}

// The result points into the list and is good only until the list changes.
const PlayerPenaltyTimer* TimerOf(const Timers& timers, const Player* player) {
    const auto found = std::ranges::find(
        timers, player, [](const PlayerTimer& timer) { return timer.player.Get(); });
    return found == timers.end() ? nullptr : &*found;
}

// Timers are appended, so the first match is the one that has been in the list longest.
std::optional<size_t> FirstMinorAgainst(const Timers& timers, const Team* team) {
    for (size_t index = 0; index < timers.size(); ++index) {
        if (Against(team)(timers[index]) && !timers[index].majorPenalty) return index;
    }
    return std::nullopt;
}

// The player is fetched before his timer is erased. Callers raise their events afterwards, when
// the counts no longer include him.
Player& TakeOffender(Timers& timers, size_t index) {
    Player& offender = *timers[index].player;
    timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(index));
    return offender;
}

}  // namespace

ENGINE_ENUM(StopPlayInfo::Reason)
    .Values({"Unknown", "Icing", "FrozenPuck", "Offside", "PuckOutOfBounds", "CheckFromBehind",
             "Charging", "Tripping", "ManualStop"});

ENGINE_TYPE(SinBinKeeping, RuleKeeper).Method("OnTimeElapsed", &SinBinKeeping::OnTimeElapsed);

void SinBinKeeping::OnStart() {
    MatchStateManager& manager = Manager();
    // A check from behind is the one major here; charging and tripping bring minors.
    manager.bodyCheckKeeping->OnCheckingFromBehind.Add(
        this, [this](const CheckingFromBehindInfo& info) {
            DelayPenalty(info.CommittingPlayer, true, Reason::CheckFromBehind);
        });
    manager.bodyCheckKeeping->OnCharging.Add(this, [this](const ChargingInfo& info) {
        DelayPenalty(info.CommittingPlayer, false, Reason::Charging);
    });
    manager.pokeCheckKeeping->OnTripping.Add(this, [this](const TrippingInfo& info) {
        DelayPenalty(info.CommittingPlayer, false, Reason::Tripping);
    });
    manager.icingKeeping->OnIcing.Add(this, &SinBinKeeping::ConvertDelayPenalties);
    manager.offsideKeeping->OnOffside.Add(this, &SinBinKeeping::ConvertDelayPenalties);
    manager.possessionKeeping->onPlayerStartPossession.Add(this,
                                                           &SinBinKeeping::OnPlayerStartPossession);
    manager.goalKeeping->OnGoalScored.Add(this, &SinBinKeeping::OnGoalScored);
    manager.timeKeeping->onStartPeriod.Add(this, &SinBinKeeping::OnPeriodStart);
    manager.timeKeeping->onEndPeriod.Add(this, &SinBinKeeping::OnPeriodEnd);
    manager.State(kPrepareFaceoffState).OnEnterState.Add(this, &SinBinKeeping::OnPrepareFaceoff);
    manager.State(kFaceoffState).OnEnterState.Add(this, &SinBinKeeping::EndExpiredAdvantages);
}

// One pending and one running penalty already make 2, so the answer is false. DelayPenalty does
// not check this itself; the keeper that judges the foul has to ask first.
bool SinBinKeeping::IsFoulPossible(const Team* team) const {
    return GetDelayPenalisedPlayerCount(team) + GetPenalisedPlayerCount(team) +
               CountAgainst(_penalisedForAdvantagePlayers, team) <
           kMaximumTeamPenaltyCount;
}

int SinBinKeeping::GetDelayPenalisedPlayerCount(const Team* team) const {
    return CountAgainst(_delayPenalisedPlayers, team);
}

int SinBinKeeping::GetPenalisedPlayerCount(const Team* team) const {
    return CountAgainst(_penalisedPlayers, team);
}

// The list holds offenders, so a side's extra skaters are counted from its opponents' entries.
int SinBinKeeping::GetAdvantageousPlayerCount(const Team* team) const {
    return CountAgainst(_penalisedForAdvantagePlayers, team->OpposingTeam());
}

float SinBinKeeping::GetPenaltyDuration(bool major) const {
    return static_cast<float>(major ? Rules().MajorPenaltyDurationSeconds()
                                    : Rules().MinorPenaltyDurationSeconds());
}

// Looks at served penalties only: a player whose penalty is pending or runs as an advantage gets
// 0.
float SinBinKeeping::GetRemainingPenaltyTime(const Player* player) const {
    const PlayerPenaltyTimer* timer = TimerOf(_penalisedPlayers, player);
    return timer ? timer->remainingTime : 0;
}

float SinBinKeeping::GetRemainingPenaltyTime(const Team* team) const {
    // Zero also means that no timer has been found yet. With 95 and 40 seconds running, the first
    // sets 95 and the second lowers it to 40.
    float soonest = 0;
    for (const Timers* timers : {&_penalisedPlayers, &_penalisedForAdvantagePlayers}) {
        for (const PlayerPenaltyTimer& timer : *timers) {
            if (Against(team)(timer) && (soonest == 0 || timer.remainingTime < soonest))
                soonest = timer.remainingTime;
        }
    }
    return soonest;
}

void SinBinKeeping::DelayPenalty(Player* player, bool major, Reason penaltyType) {
    // A player has at most one pending penalty; a further foul is dropped, even a major after a
    // minor.
    if (TimerOf(_delayPenalisedPlayers, player)) return;
    // The full time is set now but does not run while the penalty is pending. Listeners get this
    // local copy, which stays valid if one of them empties the list.
    const PlayerPenaltyTimer timer{{player, GetPenaltyDuration(major)}, major, penaltyType};
    _delayPenalisedPlayers.push_back(timer);
    onPlayerDelayPenalty(timer);
}

void SinBinKeeping::ConvertDelayPenalties() {
    if (_delayPenalisedPlayers.empty()) return;
    // The list is emptied before any event goes out, so a listener that leads back here finds
    // nothing to convert twice.
    const Timers converted = std::exchange(_delayPenalisedPlayers, {});
    const TimeKeeping& clock = *Manager().timeKeeping;
    for (const PlayerPenaltyTimer& timer : converted) {
        // In a shootout neither branch applies and the penalties lapse, though the event below is
        // still raised.
        if (clock.IsOvertime()) {
            StartAdvantage(timer);
        } else if (!clock.IsShootout()) {
            StartPenalty(timer);
        }
    }
    onConvertDelayPenalties(converted.front());
}

void SinBinKeeping::ResetPenalties() {
    while (!_penalisedPlayers.empty()) EndPenalty(0);
    while (!_penalisedForAdvantagePlayers.empty()) EndAdvantage(0);
    // Pending penalties are dropped without an event, whereas the running ones above end one by
    // one with theirs.
    _delayPenalisedPlayers.clear();
}

void SinBinKeeping::StartPenalty(const PlayerPenaltyTimer& timer) {
    // A player already serving keeps his present timer and the new penalty is dropped.
    if (TimerOf(_penalisedPlayers, timer.player)) return;
    _penalisedPlayers.push_back(timer);
    timer.player->team->SendToSinBin(*timer.player);
    onPlayerStartPenalty(timer);
}

void SinBinKeeping::StartAdvantage(const PlayerPenaltyTimer& timer) {
    if (TimerOf(_penalisedForAdvantagePlayers, timer.player)) return;
    _penalisedForAdvantagePlayers.push_back(timer);
    onPlayerStartAdvantage(timer);
    timer.player->team->OpposingTeam()->PrepareLineChange();
}

void SinBinKeeping::EndPenalty(size_t index) {
    Player& offender = TakeOffender(_penalisedPlayers, index);
    // Raised before the offender comes back, but after his timer has left the list.
    onPlayerEndPenalty(&offender);
    offender.team->ReenterSinBinPlayer(offender);
}

void SinBinKeeping::EndAdvantage(size_t index) {
    Player& offender = TakeOffender(_penalisedForAdvantagePlayers, index);
    onPlayerEndAdvantage(&offender);
    offender.team->PrepareLineChange();
}

void SinBinKeeping::EndExpiredAdvantages() {
    // Goes backwards because EndAdvantage erases: removing index 1 of 3 shifts only index 2, which
    // has been dealt with. An empty list skips the loop.
    for (size_t index = _penalisedForAdvantagePlayers.size(); index-- > 0;) {
        if (_penalisedForAdvantagePlayers[index].remainingTime <= 0) EndAdvantage(index);
    }
}

void SinBinKeeping::ConvertPenaltiesToAdvantages() {
    // The remaining time carries over: 50 seconds left in the box become 50 seconds of advantage.
    // The served list is already empty when the first event is raised.
    for (const PlayerPenaltyTimer& timer : std::exchange(_penalisedPlayers, {})) {
        onPlayerEndPenalty(timer.player);
        timer.player->team->ReleaseFromSinBin(*timer.player);
        StartAdvantage(timer);
    }
}

void SinBinKeeping::OnTimeElapsed(float trueTimeElapsed) {
    if (!IsEnabled()) return;
    for (size_t index = _penalisedPlayers.size(); index-- > 0;) {
        _penalisedPlayers[index].remainingTime -= trueTimeElapsed;
        if (_penalisedPlayers[index].remainingTime <= 0) EndPenalty(index);
    }
    // All timers are lowered before any is removed, since erasing inside this loop would
    // invalidate its iterators.
    for (PlayerTimer& timer : _penalisedForAdvantagePlayers) timer.remainingTime -= trueTimeElapsed;
    EndExpiredAdvantages();
}

void SinBinKeeping::OnPeriodStart(Rulebook::PeriodType periodType, int) {
    if (periodType == Rulebook::PeriodType::Shootout) return;
    // Running penalties go first because StartAdvantage ignores a player who is already listed:
    // someone with both a running and a pending penalty keeps the running one.
    if (periodType == Rulebook::PeriodType::Overtime) ConvertPenaltiesToAdvantages();
    ConvertDelayPenalties();
}

void SinBinKeeping::OnPeriodEnd() {
    // Only the end of overtime wipes the lists. Penalties left at the end of a regulation period
    // go on into the next.
    if (Manager().timeKeeping->IsOvertime()) ResetPenalties();
}

void SinBinKeeping::OnPlayerStartPossession(Player* possessionPlayer) {
    if (IsEnabled() && GetDelayPenalisedPlayerCount(possessionPlayer->team) > 0)
        ConvertDelayPenalties();
}

void SinBinKeeping::OnPuckEnteredGoal(Goal* goal) {
    // A side cannot score while it has a penalty coming, not even into a net left empty for it.
    if (!IsOfficiating() || GetDelayPenalisedPlayerCount(GetMatch().FindTeam(*goal, true)) == 0)
        return;
    ConvertDelayPenalties();
    // Lasts until LateUpdate clears it, so it has to be read within the same update.
    DisallowGoalThisUpdate = true;
}

void SinBinKeeping::OnGoalScored(const ScoredGoalInfo& goalInfo) {
    if (!IsEnabled() || !goalInfo.ScoringPlayer) return;
    const Team* conceding = goalInfo.ScoringPlayer->team->OpposingTeam();

    const auto delayed = std::ranges::find_if(_delayPenalisedPlayers, Against(conceding));
    if (delayed != _delayPenalisedPlayers.end()) {
        // A pending minor is cancelled by the goal, and the return spares any penalty already
        // running. A pending major survives and is converted when the next faceoff is prepared.
        if (!delayed->majorPenalty) {
            _delayPenalisedPlayers.erase(delayed);
            return;
        }
        ConvertDelayPenaltiesAtFaceOff = true;
    }
    // Only a side short of skaters is relieved: one fewer is -1 and passes, even strength is 0 and
    // stops here. Majors are passed over below and run on.
    if (conceding->currentAdvantage() >= Rulebook::AdvantageType::NoAdvantage) return;
    if (const auto minor = FirstMinorAgainst(_penalisedPlayers, conceding)) EndPenalty(*minor);
    if (const auto minor = FirstMinorAgainst(_penalisedForAdvantagePlayers, conceding))
        EndAdvantage(*minor);
}

void SinBinKeeping::OnPrepareFaceoff() {
    // The flag is cleared as it is read, so one goal leads to one conversion.
    if (std::exchange(ConvertDelayPenaltiesAtFaceOff, false)) ConvertDelayPenalties();
}

}  // namespace HockeyBase
