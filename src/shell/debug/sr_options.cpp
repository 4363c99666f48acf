/*
 * Fills the debug console's table with options for the match, penalties, quality, cloud services
 * and the test server. The Registration constants add their entries during static initialisation,
 * and their functions run later, when the console shows or presses them. Match options look the
 * running match up at each press and do nothing in the menus. The penalty options share state in
 * SROptions: two entries choose a side and a position, and the others raise an infringement
 * against the player found from them.
 */
#include "shell/debug/sr_options.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_of.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "match/match.h"
#include "match/rink/stadium.h"
#include "match/rules/body_check_keeping.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/icing_keeping.h"
#include "match/rules/offside_keeping.h"
#include "match/rules/poke_check_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "match/timescale_stack.h"
#include "players/player.h"
#include "players/player_cheats.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/server_testing.h"
#include "shell/debug/debug_options.h"
#include "shell/quality/quality_settings_manager.h"

namespace Shell {

using namespace HockeyBase;
using Kind = DebugOption::Kind;
using Tolvane::Cloud::CloudServices;
using Tolvane::Cloud::ServerTesting;

/// The console's own factor of the time scale.
constexpr const char* kTimescaleEntry = "SROptionsTimescale";

// Looked up on each call and not kept, so no pointer outlives a scene load. The result is null
// when no Match is in the scenes.
Match* SROptions::RunningMatch() {
    return Engine::Scenes::FindComponent<Match>();
}

// Makes up a goal from the first active players of the chosen side and reports it as if it had
// been scored.
void SROptions::ScoreGoal(bool human) {
    Match* match = RunningMatch();
    // Each lookup passes null on, so the one test of `opponent` covers a missing match, team or
    // opposing side.
    Team* team = match ? (human ? match->HumanTeam() : match->AITeam()) : nullptr;
    Team* opponent = team ? match->GetOpposingTeam(team) : nullptr;
    if (!opponent) return;
    const PlayerList& players = team->AllActivePlayers();
    ScoredGoalInfo goal;
    // The first active player scores and the second assists. With one player there is no assist,
    // and with none both stay unset.
    if (!players.empty()) goal.ScoringPlayer = players[0];
    if (players.size() > 1) goal.AssistPlayer = players[1];
    // A side scores in its opponent's goal, so the goal object comes from the other team.
    goal.Goal = opponent->CurrentTeamObjects().goal;
    goal.ScoringTeamAdvantage = team->currentAdvantage();
    // No score is changed here; goalKeeping receives the goal and handles what follows from it.
    match->StateManager->goalKeeping->TriggerGoalScored(goal);
}

// Prefers the player at the chosen position. If that place is empty, the first active rink player
// who is not GoalieOrExtra stands in, and the result is null only when there is no such player
// either.
Player* SROptions::GetPenalisedPlayer() const {
    Match* match = RunningMatch();
    const Team* team =
        match ? (PenaltyIsHumanTeam ? match->HumanTeam() : match->AITeam()) : nullptr;
    if (!team) return nullptr;
    if (Player* player = team->GetActivePlayer(PenalisedPosition)) return player;
    for (Player* player : team->ActiveRinkPlayers()) {
        if (player && player->linePosition != PlayerPosition::GoalieOrExtra) return player;
    }
    return nullptr;
}

namespace {

// The table's functions call this when they run instead of capturing the object, because the table
// is built during static initialisation.
SROptions& Options() {
    return SROptions::Current();
}

/// Runs `act` on the running match's state manager; in the menus it does nothing.
void WithMatch(const std::function<void(Match&, MatchStateManager&)>& act) {
    // The state manager is tested along with the match, so `act` can take both by reference.
    if (Match* match = SROptions::RunningMatch(); match && match->StateManager)
        act(*match, *match->StateManager);
}

void ToggleTeam(bool human, bool exceptCenter) {
    WithMatch([&](Match& match, MatchStateManager&) {
        // The chosen side may have no team, and then nothing is toggled.
        if (Team* team = human ? match.HumanTeam() : match.AITeam())
            team->DebugDisableToggle(exceptCenter);
    });
}

// Without a type only the time changes and the current period goes on. "End Period" thus leaves 1
// on the clock of whatever period is being played, and the normal countdown ends it.
void SetClock(float remaining, std::optional<Rulebook::PeriodType> type = std::nullopt) {
    WithMatch([&](Match&, MatchStateManager& states) {
        TimeKeeping& clock = *states.timeKeeping;
        // Number and type are set together, so that "Go To Overtime End" lands in the first
        // overtime from any period, with 1 left on the clock.
        if (type) {
            clock.currentPeriodNumber = 1;
            clock.currentPeriodType = *type;
        }
        clock.remainingTime = remaining;
    });
}

/// Raises an infringement of the penalised player; a foul not if his side has all the penalties
/// that it can take.
void Infringe(const std::function<void(MatchStateManager&, Player*)>& raise, bool isFoul) {
    WithMatch([&](Match&, MatchStateManager& states) {
        // Found at the press, so a change of side or position in the rows above applies to the
        // next infringement.
        Player* player = Options().GetPenalisedPlayer();
        if (!player) return;
        // The limit belongs to the side, so the player's team is asked about. Offside and icing
        // pass false for `isFoul` and skip this test.
        if (isFoul && !states.sinBinKeeping->IsFoulPossible(player->team.Get())) {
            Engine::Log::Error("sinBinKeeping reports foul is not possible!");
            return;
        }
        raise(states, player);
    });
}

// Makes a toggle for one flag of PlayerCheats. Only the pointer to the member is captured; the
// cheats object is fetched on each read and write, so the row shows the value in use at that
// moment.
DebugOption Switch(const char* category, const char* name, bool PlayerCheats::* flag) {
    return {.category = category,
            .name = name,
            .kind = Kind::Toggle,
            .isOn = [flag] { return PlayerCheats::Current().*flag; },
            .setOn = [flag](bool on) { PlayerCheats::Current().*flag = on; }};
}

// Takes `sort` from the caller, because readouts are listed in a chosen order and not by name.
DebugOption Readout(const char* category, int sort, const char* name,
                    std::function<std::string()> read) {
    return {.category = category,
            .name = name,
            .kind = Kind::Readout,
            .sort = sort,
            .read = std::move(read)};
}

// No entry here sets `sort`, so the console lists them in this order. "Infinite Time" relies on
// infinity less any finite step still being infinity, so a countdown cannot use it up. "Timescale"
// reads as 1 until it is first set, then moves by 0.25 and stops at 0. "V Sync Count" is cut to a
// whole number and also stops at 0.
const DebugOptions::Registration kMatchOptions({
    {.category = "Match", .name = "AI Team On/Off", .press = SROptions::DisableAITeamToggle},
    {.category = "Match",
     .name = "AI Team On/Off except Center",
     .press = [] { ToggleTeam(false, true); }},
    {.category = "Match", .name = "Human Team On/Off", .press = [] { ToggleTeam(true, false); }},
    {.category = "Match", .name = "End Period", .press = [] { SetClock(1); }},
    {.category = "Match",
     .name = "Go To Overtime End",
     .press = [] { SetClock(1, Rulebook::PeriodType::Overtime); }},
    {.category = "Match", .name = "+1 Human Goal", .press = [] { SROptions::ScoreGoal(true); }},
    {.category = "Match", .name = "+1 AI Goal", .press = [] { SROptions::ScoreGoal(false); }},
    {.category = "Match",
     .name = "Infinite Time",
     .press = [] { SetClock(std::numeric_limits<float>::infinity()); }},
    Switch("Match", "AI always fail poke checks?", &PlayerCheats::AIAlwaysFailPokeChecks),
    Switch("Match", "Human always win poke checks?", &PlayerCheats::HumanAlwaysWinPokeChecks),
    Switch("Match", "Human always fail poke checks?", &PlayerCheats::HumanAlwaysFailPokeChecks),
    Switch("Match", "Disable saving?", &PlayerCheats::DisableSaving),
    {.category = "Match",
     .name = "Timescale",
     .kind = Kind::Number,
     // An entry of the stack, so that a pause or a tutorial's panel stops time on top of it
     // and leaves it as it was when it goes.
     .number = [] { return TimescaleStack::Timescale(kTimescaleEntry).value_or(1.0f); },
     .setNumber =
         [](float scale) { TimescaleStack::SetTimescale(kTimescaleEntry, std::max(scale, 0.0f)); },
     .step = 0.25f},
    {.category = "Match",
     .name = "Fixed Framerate",
     .kind = Kind::Number,
     .number = [] { return 1 / Engine::Time::FixedDelta(); },
     // A rate of 0 or below would be a step without end.
     .setNumber =
         [](float rate) {
             // The row shows a rate while the engine holds a step, so both directions take the
             // inverse: a step of 0.02 shows as 50, and More sets 1/60. Less at 10 asks for 0,
             // which is ignored, and the rate stays at 10.
             if (rate > 0) Engine::Time::SetFixedDelta(1 / rate);
         },
     .step = 10},
    {.category = "Match",
     .name = "V Sync Count",
     .kind = Kind::Number,
     .number = [] { return static_cast<float>(Engine::Quality().VSyncCount); },
     .setNumber =
         [](float count) { Engine::Quality().VSyncCount = std::max(0, static_cast<int>(count)); },
     .step = 1},
});

// `sort` puts the two choices first, at -2 and -1, then Offside and Icing at 0 and the three fouls
// at 1. The position is a number option with a `read`, so its row shows the name of the position
// instead of its index.
const DebugOptions::Registration kPenaltyOptions({
    {.category = "Match - Penalties",
     .name = "Penalise Player Position",
     .kind = Kind::Number,
     .sort = -2,
     .number = [] { return static_cast<float>(Options().PenalisedPosition); },
     .setNumber =
         [](float position) {
             // GoalieOrExtra serves as the upper end of the range. The clamp keeps the cast within
             // 0 and that value, so a press of Less at 0 or of More at the end changes nothing.
             constexpr int kLast = static_cast<int>(PlayerPosition::GoalieOrExtra);
             Options().PenalisedPosition =
                 static_cast<PlayerPosition>(std::clamp(static_cast<int>(position), 0, kLast));
         },
     .read = [] { return Engine::NameOf(Options().PenalisedPosition); }},
    {.category = "Match - Penalties",
     .name = "Penalise Human Team?",
     .kind = Kind::Toggle,
     .sort = -1,
     .isOn = [] { return Options().PenaltyIsHumanTeam; },
     .setOn = [](bool on) { Options().PenaltyIsHumanTeam = on; }},
    {.category = "Match - Penalties",
     .name = "Offside",
     .press =
         [] {
             // Only the player is filled in; the second value of the infringement is left empty.
             // Offside is not a foul here, so it is raised however many penalties the side has.
             Infringe([](MatchStateManager& s, Player* p) { s.offsideKeeping->OnOffside({p, {}}); },
                      false);
         }},
    {.category = "Match - Penalties",
     .name = "Icing",
     .press =
         [] {
             // Raised without the foul test, as offside is.
             Infringe([](MatchStateManager& s, Player* p) { s.icingKeeping->OnIcing({p, {}}); },
                      false);
         }},
    {.category = "Match - Penalties",
     .name = "Check From Behind",
     .sort = 1,
     .press =
         [] {
             // The true that follows marks a foul: Infringe logs an error and raises nothing when
             // the side can take no more penalties.
             Infringe([](MatchStateManager& s,
                         Player* p) { s.bodyCheckKeeping->OnCheckingFromBehind({p, {}}); },
                      true);
         }},
    {.category = "Match - Penalties",
     .name = "Tripping",
     .sort = 1,
     .press =
         [] {
             // Tripping goes to pokeCheckKeeping, while the other two fouls go to
             // bodyCheckKeeping.
             Infringe(
                 [](MatchStateManager& s, Player* p) { s.pokeCheckKeeping->OnTripping({p, {}}); },
                 true);
         }},
    {.category = "Match - Penalties",
     .name = "Charging",
     .sort = 1,
     .press =
         [] {
             // A foul as well, so it passes the same test of the player's side before it is
             // raised.
             Infringe(
                 [](MatchStateManager& s, Player* p) { s.bodyCheckKeeping->OnCharging({p, {}}); },
                 true);
         }},
});

// The entries share the default `sort` and appear in this order. Lower limits are kept in the
// setters: "LODBias" stops at 0.25, so Less at 0.25 asks for 0 and gets 0.25 back, while
// "Antialiasing" and "MaximumLODLevel" stop at 0. "QualityLevel" hands its number to SetLevel as
// it is.
const DebugOptions::Registration kQualityOptions({
    Readout("Quality", 0, "BenchmarkClassification",
            [] {
                // The manager may not exist, and the row then shows "-". It is asked for at each
                // refresh, so the class appears once there is one.
                const auto* manager =
                    WexmoorPackages::AutoQualitySettings::QualitySettingsManager::Instance();
                return manager ? Engine::NameOf(manager->GetDeviceBenchmarkClassification())
                               : std::string("-");
            }),
    {.category = "Quality",
     .name = "TargetFrameRate",
     .kind = Kind::Number,
     .number = [] { return static_cast<float>(Engine::Application::TargetFrameRate()); },
     .setNumber =
         [](float rate) {
             // A rate of 0 or below is ignored, not clamped: at 30, Less asks for 0 and the rate
             // stays at 30.
             if (rate > 0) Engine::Application::SetTargetFrameRate(static_cast<int>(rate));
         },
     .step = 30},
    {.category = "Quality",
     .name = "Antialiasing",
     .kind = Kind::Number,
     .number = [] { return static_cast<float>(Engine::Quality().AntiAliasing); },
     .setNumber = [](float samples) { Engine::Quality().AntiAliasing = std::max(0, int(samples)); },
     .step = 2},
    {.category = "Quality",
     .name = "QualityLevel",
     .kind = Kind::Number,
     .number = [] { return static_cast<float>(Engine::Quality().Level); },
     .setNumber = [](float level) { Engine::Quality().SetLevel(static_cast<int>(level)); }},
    {.category = "Quality",
     .name = "LODBias",
     .kind = Kind::Number,
     .number = [] { return Engine::Quality().LodBias; },
     .setNumber = [](float bias) { Engine::Quality().LodBias = std::max(0.25f, bias); },
     .step = 0.25f},
    {.category = "Quality",
     .name = "MaximumLODLevel",
     .kind = Kind::Number,
     .number = [] { return static_cast<float>(Engine::Quality().MaximumLodLevel); },
     .setNumber = [](float level) { Engine::Quality().MaximumLodLevel = std::max(0, int(level)); }},
});

// The numbers 0 to 8 fix the order of the rows, so a new readout in between means renumbering
// those after it. Values that may be absent show as empty text.
const DebugOptions::Registration kCloudOptions({
    Readout("Cloud", 0, "AppID", [] { return CloudServices::AppID().value_or(""); }),
    Readout("Cloud", 1, "URL",
            [] {
                // Shows the name of the address, then its path; either part is empty when there is
                // none, and the colon stays.
                return fmt::format("{0}: {1}", CloudServices::URLName().value_or(""),
                                   CloudServices::GetURLPath(CloudServices::URL()).value_or(""));
            }),
    Readout("Cloud", 2, "DisplayUserID", [] { return CloudServices::DisplayUID().value_or(""); }),
    Readout("Cloud", 3, "UserID", [] { return CloudServices::CurrentUserID().value_or(""); }),
    Readout("Cloud", 4, "SyncStatus",
            [] { return Engine::NameOf(CloudServices::SynchroniseStatus()); }),
    Readout("Cloud", 5, "LastFailure",
            [] {
                // The code comes first in brackets and is shown even when there is no message to
                // follow it.
                return fmt::format("({0}) {1}", CloudServices::LastFailureErrorCode(),
                                   CloudServices::LastFailureErrorString().value_or(""));
            }),
    Readout("Cloud", 6, "DaysSinceInstall",
            [] { return std::to_string(CloudServices::DaysSinceInstall()); }),
    Readout("Cloud", 7, "ConsecutiveDaysOfUse",
            [] { return std::to_string(CloudServices::ConsecutiveDaysOfUse()); }),
    {.category = "Cloud",
     .name = "StartService",
     .sort = 8,
     .press = [] { CloudServices::ServiceStart(false); }},
});

/// The stand-in game server's troubles, for the roads that only a real server would open.
DebugOption NextCall(const char* name, ServerTesting::Outcome outcome) {
    // The outcome is captured by value, as the handler runs long after this function has returned.
    // A press arranges the failure of the next request and sends nothing itself.
    return {.category = "Server", .name = name, .press = [outcome] {
                ServerTesting::FailNextRequest(outcome);
            }};
}

// Remembers what the "No Wi-Fi" switch was set to, so that the row can read it back. "Offline"
// needs no such copy, as ServerTesting reports that state itself.
struct NetworkState {
    bool noWifi = false;
};

// The failures keep the default `sort` of 0 and so stand above the two switches at 1.
const DebugOptions::Registration kServerOptions({
    NextCall("Next Call: HTTP Error", ServerTesting::Outcome::HttpError),
    NextCall("Next Call: Server Error", ServerTesting::Outcome::ServerError),
    NextCall("Next Call: Cancelled", ServerTesting::Outcome::Cancelled),
    NextCall("Next Call: No Answer", ServerTesting::Outcome::NoAnswer),
    NextCall("Next Call: Cannot Connect", ServerTesting::Outcome::ConnectionRefused),
    NextCall("Next Call: User Changed", ServerTesting::Outcome::UserChanged),
    {.category = "Server",
     .name = "Offline",
     .kind = Kind::Toggle,
     .sort = 1,
     .isOn = [] { return ServerTesting::IsOffline(); },
     .setOn = [](bool on) { ServerTesting::SetOffline(on); }},
    {.category = "Server",
     .name = "No Wi-Fi",
     .kind = Kind::Toggle,
     .sort = 1,
     .isOn = [] { return Engine::PerApplication<NetworkState>().noWifi; },
     .setOn =
         [](bool on) {
             // The switch says what is missing, while SetWifi takes what is there, so the value is
             // inverted: on stores true and sends false. Both lines are needed to keep the row and
             // the test server in agreement.
             Engine::PerApplication<NetworkState>().noWifi = on;
             ServerTesting::SetWifi(!on);
         }},
});

}  // namespace

void SROptions::DisableAITeamToggle() {
    // The first false picks the AI side, the second leaves its center without an exception.
    ToggleTeam(false, false);
}

}  // namespace Shell
