/*
 * Puts analytics events together and hands them to the analytics SDK. A public function builds a
 * Report, which borrows the shared event object of its kind, empties it, takes attributes in a
 * chain and asks for the user's permission in Send. Because the object is shared, one report of a
 * kind has to be finished before the next of that kind begins. StartGame and EndGame also call
 * Vantrel directly, so they ask for permission themselves first. An object keeps its attributes
 * after sending, and EventOf gives them out to read.
 */
#include "online/metrics.h"

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/math/scalar.h"
#include "online/client_side_metrics_controller.h"
#include "players/failure_reports.h"
#include "sdk/community/analytics/custom_event.h"
#include "sdk/community/analytics/vantrel.h"
#include "shell/active_mode.h"
#include "shell/settings/user_settings_accessor.h"

using Shell::UserSettings;
using Shell::UserSettingsAccessor;

namespace Online {

using Engine::NameOf;
using Tolvane::Analytics::Vantrel;
using Urgency = Vantrel::MessageUrgencyLevel;

// The names stand in the order of the enumerators, so a new goal goes into both lists at the same
// place. LogUsageGoal sends the name from here, which makes a change of spelling a change of what
// is reported.
ENGINE_ENUM(Metrics::UsageGoal)
    .Values({"TutorialStartMatch", "TutorialScoreGoal", "TutorialStartPeriod2",
             "TutorialStartPeriod3", "TutorialMatchComplete", "FTF_EnterName", "FTF_OpenPack",
             "FTF_PreMatch", "FTF_SwapPlayer", "FTF_EnterMatch", "FTF_CompletePeriod",
             "FTF_CompleteMatch", "FTF_End", "CompleteMatch2", "CompleteMatch3", "CompleteSeason1",
             "CompleteSeason2", "CompleteSeason3", "CompleteSeason5"});
// EventObjects names its event objects from this table, in the order of the enum. A name out of
// step with its enumerator would send one kind's attributes under another's name.
ENGINE_ENUM(Metrics::CustomEventType)
    .Values({"TUTORIAL_TACKLE", "START_GAME", "PLAYED_GAME", "PACK_RECEIVED", "PACK_UNLOCKED",
             "PACK_CONTENTS", "END_SEASON", "GOAL_SCORED", "PERIOD_END", "CURRENCY_CONVERSION",
             "STORE_ACTION", "OBJECTIVE_ACTION", "GENERIC_EXCEPTION", "RULES_CHANGE"});
ENGINE_ENUM(Metrics::StoreActionType)
    .Values({"VisitStore", "ChangeTab", "TapOnItem", "PurchaseCompleted", "PurchaseFailed",
             "PurchaseCancelled"});
ENGINE_ENUM(Metrics::ObjectiveActionType).Values({"Visit", "Claim"});

namespace {

// Read afresh at each call, so a change of the setting holds from the next report on.
bool IsAllowed() {
    return UserSettingsAccessor::Instance().SendStats();
}

using EventType = Metrics::CustomEventType;

/// One event object of each kind, and a second for the body-check tackle, reused report after
/// report.
class EventObjects {
public:
    // Counted from the last enumerator: RULES_CHANGE is 13, so there are 14 kinds. A kind added
    // after it would have no object until this line names the new last one.
    static constexpr int kKinds = static_cast<int>(EventType::RULES_CHANGE) + 1;

    // Builds the objects so that each kind's index is its enum value, which Of relies on. The body
    // check's object comes last, at index 14, and the vector does not grow after this, so
    // references that Of hands out stay valid.
    EventObjects() {
        _events.reserve(kKinds + 1);
        for (int kind = 0; kind < kKinds; ++kind) _events.emplace_back(NameOf(EventType{kind}));
        _events.emplace_back(NameOf(EventType::TUTORIAL_TACKLE));
    }

    // Only a tackle with object 1 gets the extra entry. For another kind the number makes no
    // difference: GOAL_SCORED with object 1 still gives entry 7.
    Tolvane::Analytics::CustomEvent& Of(EventType type, int object) {
        const bool second = type == EventType::TUTORIAL_TACKLE && object == 1;
        return _events.at(second ? kKinds : static_cast<std::size_t>(type));
    }

private:
    std::vector<Tolvane::Analytics::CustomEvent> _events;
};

// The same type and object give the same event back, so two Reports of one kind alive together
// would write into each other's attributes.
Tolvane::Analytics::CustomEvent& EventObject(EventType type, int object = 0) {
    return Engine::PerApplication<EventObjects>().Of(type, object);
}

/// A difficulty past either end of the names reads as the nearest.
const char* DifficultyName(int difficulty) {
    // The table has six names, so the index is held to 0 to 5: -1 reads "easy" and 7 reads the
    // last "hard".
    return Metrics::kDifficultyName[Engine::Clamp(difficulty, 0,
                                                  std::ssize(Metrics::kDifficultyName) - 1)];
}

}  // namespace

// Clears what the previous report of this kind left behind. Without it, an attribute that this
// report leaves out, such as an absent match id, would go out with the old value.
Metrics::Report::Report(EventType type, int object) : _event(EventObject(type, object)) {
    _event.ClearAttributes();
}

// Shared by the start of a match and, through WithMatch, by the later events of it, so these keys
// mean the same in all of them. A MatchGUID that is not set adds no "matchid" at all.
Metrics::Report& Metrics::Report::WithSetUp(const StartGameOptions& o) {
    return With("aiteam", o.AITeamName)
        .With("userteam", o.UserTeamName)
        .With("matchesplayed", o.MatchesPlayed)
        .With("matchesstarted", o.MatchesStarted)
        .With("matchid", o.MatchGUID)
        .With("fullperiodson", o.FullPeriodsOn)
        .With("penaltieson", o.PenaltiesOn)
        .With("offsideson", o.OffsidesOn)
        .With("icingson", o.IcingsOn)
        .With("controlscheme", o.ControlScheme)
        .With("autopiloton", o.AutopilotActive);
}

// Takes the options of a match so far and passes them on to WithSetUp as their StartGameOptions
// part. The user's penalties go out one by one, the computer's as one sum: 2 for tripping and 1
// for charging give an "aipenaltycount" of 3. Gamepad, league level and period time are not here,
// because not all the events that use this carry them.
Metrics::Report& Metrics::Report::WithMatch(const MatchOptions& o) {
    return With("gamemode", o.GameMode)
        .With("difficulty", DifficultyName(o.Difficulty))
        .WithSetUp(o)
        .With("period", o.Period)
        .With("userscore", o.UserScore)
        .With("aiscore", o.AIScore)
        .With("usershots", o.UserShots)
        .With("aishots", o.AIShots)
        .With("userpossession", o.UserPossession)
        .With("userpossessionsplitdefensive", o.UserPossessionDefensive)
        .With("userpossessionsplitneutral", o.UserPossessionNeutral)
        .With("userpossessionsplitattacking", o.UserPossessionAttacking)
        .With("usericingcount", o.UserIcingCount)
        .With("userbodychecktotal", o.UserBodyCheckAttempts)
        .With("userbodychecksuccess", o.UserBodyCheckSuccesses)
        .With("userpokechecktotal", o.UserPokeCheckAttempts)
        .With("userpokechecksuccess", o.UserPokeCheckSuccesses)
        .With("totalfaceoffcount", o.FaceOffs)
        .With("userfaceoffwon", o.UserFaceOffWins)
        .With("useroffsidecount", o.UserOffsides)
        .With("aioffsidecount", o.AIOffsides)
        .With("tripping", o.UserTrippingCount)
        .With("charging", o.UserChargingCount)
        .With("checkfrombehind", o.UserCheckingFromBehindCount)
        .With("aipenaltycount", o.AITrippingCount + o.AIChargingCount + o.AICheckingFromBehindCount)
        .With("averageframerate", o.AverageFrameRate)
        .With("pokepressed", o.PokePressed)
        .With("pokeheld", o.PokeHeld)
        .With("pokefailedoutofrange", o.PokeFailedRange)
        .With("pokefaileddecision", o.PokeFailedStats)
        .With("bodypressed", o.BodyCheckPressed)
        .With("bodyheld", o.BodyCheckHeld)
        .With("bodyfaiedloutofrange", o.BodyCheckFailedRange)
        .With("bodyfaileddecision", o.BodyCheckFailedStats)
        .With("usershotoutcomemiss", o.UserShotOutcomeMissCount)
        .With("usershotoutcomesave", o.UserShotOutcomeSaveCount)
        .With("usershotoutcomeblocked", o.UserShotOutcomeBlockCount)
        .With("usershotoutcomeframe", o.UserShotOutcomeHitFrameCount)
        .With("usershotoutcomeoffside", o.UserShotOutcomeOffsideCount)
        .With("usershotfrombehindgoalline", o.UserShotFromBehindGoalLineCount)
        .With("usershotfromforwardleft", o.UserShotFromForwardLeftCount)
        .With("usershotfromforwardcenter", o.UserShotFromForwardCenterCount)
        .With("usershotfromforwardright", o.UserShotFromForwardRightCount)
        .With("usershotfromcenterleft", o.UserShotFromCenterLeftCount)
        .With("usershotfromcenter", o.UserShotFromCenterCount)
        .With("usershotfromcenterright", o.UserShotFromCenterRightCount)
        .With("usershotfrombackleft", o.UserShotFromBackLeftCount)
        .With("usershotfrombackcenter", o.UserShotFromBackCenterCount)
        .With("usershotfrombackright", o.UserShotFromBackRightCount)
        .With("userclearancefromjustbehindhalfwayline",
              o.UserClearanceFromJustBehindHalfwayLineCount)
        .With("faceofflostearly", o.UserFaceoffLostEarlyCount)
        .With("faceofflostlate", o.UserFaceoffLostLateCount)
        .With("faceofftutorialshown", o.TutorialTriggeredFaceoffCount);
}

// Permission is asked for at the end of the chain, so the attributes are filled in even when
// nothing is sent. Functions that do nothing but build a Report can therefore leave the check to
// this one.
void Metrics::Report::Send(Urgency urgency) {
    if (IsAllowed()) _event.SendEvent(urgency);
}

void Metrics::LogUsageGoal(UsageGoal usageGoal) {
    Vantrel::LogUsageGoal(NameOf(usageGoal));
    Engine::Log::Info("Logged Usage Goal: {}", NameOf(usageGoal));
}

// Sends two events, the poke check's and then the body check's, both as critical.
void Metrics::TutorialTackle(const std::string& matchId, int pokeCheckCompletedAfterAttempt,
                             int bodyCheckCompletedAfterAttempt) {
    int object = 0;
    for (const auto& [type, outcome] : {std::pair("poke", pokeCheckCompletedAfterAttempt),
                                        std::pair("body", bodyCheckCompletedAfterAttempt)}) {
        // The count gives the poke check object 0 and the body check object 1. With a single
        // object the second report would clear the first one's attributes, and EventOf could no
        // longer show both.
        Report(EventType::TUTORIAL_TACKLE, object++)
            .With("matchid", matchId)
            .With("tackletype", type)
            .With("tackleoutcome", outcome)
            .Send(Urgency::Critical);
    }
}

void Metrics::StartGame(const std::string& gameModeName, int difficulty,
                        const StartGameOptions* startOptions) {
    // Needed here because LogCoreGameplayStart does not pass through Report::Send.
    if (!IsAllowed()) return;
    Vantrel::LogCoreGameplayStart(gameModeName, DifficultyName(difficulty));
    // Without options the start is still logged with its mode and difficulty, but no START_GAME
    // event follows.
    if (!startOptions) return;
    Report(EventType::START_GAME)
        .With("gamemode", gameModeName)
        .With("difficulty", DifficultyName(difficulty))
        .WithSetUp(*startOptions)
        .With("gamepadconnected", startOptions->GamePadConnected)
        .With("leaguelevel", startOptions->LeagueLevel)
        .Send();
}

// Logs the end of the match, counts the core loop and then, given options, sends the full
// PLAYED_GAME event. Without permission none of the three happens.
void Metrics::EndGame(int yourScore, int opponentScore, bool didSucceed, bool didQuit,
                      const MatchOptions* endOptions) {
    if (!IsAllowed()) return;
    using Mode = Vantrel::GameplayEndMode;
    // Quitting outranks the result: a match that was both won and quit is logged as Quit.
    Vantrel::LogCoreGameplayEnd(yourScore, opponentScore,
                                didQuit      ? Mode::Quit
                                : didSucceed ? Mode::Success
                                             : Mode::Fail);
    // The controller may not exist, and then the loop goes uncounted. This comes before the check
    // of endOptions, so a match that ends without options counts too.
    if (auto* clientSide = ClientSideMetricsController::Instance()) clientSide->CoreLoopPlayed();
    if (!endOptions) return;
    const MatchOptions& o = *endOptions;
    // The end type goes out as its number, for instance 5 for CompleteNormal. A state put in
    // before it would shift the numbers that are reported.
    Report(EventType::PLAYED_GAME)
        .WithMatch(o)
        .With("gamepadconnected", o.GamePadConnected)
        .With("leaguelevel", o.LeagueLevel)
        .With("endtype", o.EndType)
        .With("overallRating", Engine::ToInt(o.UserTeamOverall))
        .With("periodtime", o.PeriodTime)
        .Send();
}

void Metrics::GoalScored(const MatchOptions& o) {
    // MatchesPlayed counts the matches before this one, so 0, 1 and 2 pass and the fourth match
    // sends no goals.
    if (o.MatchesPlayed >= kGoalMatches) return;
    Report(EventType::GOAL_SCORED)
        .WithMatch(o)
        .With("userscored", o.UserScored)
        .With("periodtime", o.PeriodTime)
        .Send();
}

void Metrics::EndPeriod(const MatchOptions& o) {
    // The same reckoning as for goals, with a limit of its own.
    if (o.MatchesPlayed >= kPeriodMatches) return;
    Report(EventType::PERIOD_END)
        .WithMatch(o)
        .With("gamepadconnected", o.GamePadConnected)
        .With("leaguelevel", o.LeagueLevel)
        .Send();
}

// The length of the match is sent the other way round from how the setting holds it: ThreePeriods
// on gives a "singleperiod" of 0.
void Metrics::RuleChange(UserSettings::RulesSettings settings, bool newUser) {
    Report(EventType::RULES_CHANGE)
        .With("singleperiod", !settings.ThreePeriods)
        .With("penaltiesenabled", settings.PenaltiesOn)
        .With("offsideenabled", settings.OffSidesOn)
        .With("icingenabled", settings.IcingOn)
        .With("newuser", newUser)
        .Send();
}

void Metrics::CurrencyConverted(const std::string& takenCurrency, std::int64_t takenAmount,
                                const std::string& givenCurrency, std::int64_t givenAmount) {
    Report(EventType::CURRENCY_CONVERSION)
        .With("fromcurrency", takenCurrency)
        .With("fromamount", takenAmount)
        .With("tocurrency", givenCurrency)
        .With("toamount", givenAmount)
        .Send();
}

void Metrics::StoreAction(StoreActionType action, const std::string& source,
                          const std::string& destination) {
    // Comes before the log line, so without permission the action is not logged locally either.
    if (!IsAllowed()) return;
    Engine::Log::Info("Store Action: {} {}->{}", NameOf(action), source, destination);
    Report(EventType::STORE_ACTION)
        .With("action", NameOf(action))
        .With("locationfrom", source)
        .With("locationto", destination)
        .Send();
}

// A visit tells whether it was forced and a claim tells which objective it was for. The other
// argument reaches the log line but not the event.
void Metrics::ObjectiveAction(ObjectiveActionType action, const std::string& objectiveId,
                              bool forced) {
    if (!IsAllowed()) return;
    Engine::Log::Info("Objective Action: {} {} forced: {}", NameOf(action), objectiveId,
                      forced ? "True" : "False");
    // Held in a variable because the chain divides on the action. Both branches return this same
    // report, and the one Send ends either of them.
    Report report(EventType::OBJECTIVE_ACTION);
    report.With("action", NameOf(action));
    (action == ObjectiveActionType::Visit ? report.With("forced", forced)
                                          : report.With("objective", objectiveId))
        .Send();
}

// The reference is to the live object, so its attributes change with the next report of the kind.
// They are there even where the user's settings kept the report from being sent.
const Tolvane::Analytics::CustomEvent& Metrics::EventOf(CustomEventType type, int object) {
    return EventObject(type, object);
}

// The mode's own level is returned as it is, and DifficultyName brings it into range later.
int Metrics::ActiveModeDifficulty() {
    const Shell::ActiveMode& mode = Shell::ActiveMode::Answer();
    if (const std::optional<int> level = mode.ModeDifficulty()) return *level;
    constexpr int kHardestOfTheClub = 2;
    // A tier of 4 becomes 2, and a negative one becomes 0.
    return Engine::Clamp(mode.UserTier(), 0, kHardestOfTheClub);
}

int Metrics::ActiveModeLeagueLevel() {
    return Shell::ActiveMode::Answer().ReportedLevel();
}

// The warning is logged whatever the user's settings say; the event is still subject to them. The
// failures reported through kPlayersFailures take this path as well.
void Metrics::GenericException(const std::string& exception) {
    Engine::Log::Warning(exception);
    Report(EventType::GENERIC_EXCEPTION).With("exception", exception).Send();
}

namespace {

/// The players' and the menus' failures are told as any other, wherever the game runs.
const HockeyBase::FailureReports::Answering kPlayersFailures(&Metrics::GenericException);

}  // namespace

}  // namespace Online
