#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "sdk/community/analytics/custom_event.h"
#include "shell/settings/user_settings.h"

namespace Online {

/// The one way that the game reports analytics. Usage goals always go out; everything else only
/// while the user allows statistics to be sent. Nothing here reports failure.
class Metrics {
public:
    static constexpr const char* kFranchiseTeamName = "FRANCHISE";
    /// By the computer's difficulty, 0 to 5.
    static constexpr const char* kDifficultyName[] = {"easy", "medium", "hard",
                                                      "hard", "hard",   "hard"};
    /// Goals and period ends are reported for this many matches.
    static constexpr int kGoalMatches = 3, kPeriodMatches = 3;

    /// The kinds of event, by the names that they are sent under.
    enum class CustomEventType {
        TUTORIAL_TACKLE,
        START_GAME,
        PLAYED_GAME,
        PACK_RECEIVED,
        PACK_UNLOCKED,
        PACK_CONTENTS,
        END_SEASON,
        GOAL_SCORED,
        PERIOD_END,
        CURRENCY_CONVERSION,
        STORE_ACTION,
        OBJECTIVE_ACTION,
        GENERIC_EXCEPTION,
        RULES_CHANGE,
    };
    enum class UsageGoal {
        TutorialStartMatch,
        TutorialScoreGoal,
        TutorialStartPeriod2,
        TutorialStartPeriod3,
        TutorialMatchComplete,
        FTF_EnterName,
        FTF_OpenPack,
        FTF_PreMatch,
        FTF_SwapPlayer,
        FTF_EnterMatch,
        FTF_CompletePeriod,
        FTF_CompleteMatch,
        FTF_End,
        CompleteMatch2,
        CompleteMatch3,
        CompleteSeason1,
        CompleteSeason2,
        CompleteSeason3,
        CompleteSeason5,
    };
    enum class PackSource {
        Daily,
        Match,
        Season,
        Bought,
        Other,
        NoSlotsPopup,
        SpecialOfferIAP,
        Online
    };
    enum class EndGameState {
        None,
        QuitDuringPeriodOne,
        QuitDuringPeriodTwo,
        QuitDuringPeriodThree,
        QuitDuringOvertime,
        CompleteNormal,
        CompleteOvertime,
    };
    enum class StoreActionType {
        VisitStore,
        ChangeTab,
        TapOnItem,
        PurchaseCompleted,
        PurchaseFailed,
        PurchaseCancelled
    };
    enum class ObjectiveActionType { Visit, Claim };

    struct StartGameOptions {
        std::string AITeamName, UserTeamName;
        bool GamePadConnected = false;
        Shell::UserSettings::AssistsLevelType ControlScheme{};
        bool AutopilotActive = false;
        int MatchesPlayed = 0, MatchesStarted = 0, LeagueLevel = 0;
        std::optional<std::string> MatchGUID;
        bool FullPeriodsOn = false, PenaltiesOn = false, OffsidesOn = false, IcingsOn = false;
    };

    /// A match so far.
    struct MatchOptions : StartGameOptions {
        std::optional<std::string> GameMode;
        int Difficulty = 0;
        EndGameState EndType = EndGameState::None;
        int UserScore = 0, AIScore = 0, UserShots = 0, AIShots = 0;
        bool UserScored = false;
        int Period = 0;      ///< counted across the match
        int PeriodTime = 0;  ///< seconds left on the clock
        float UserTeamOverall = 0, AverageFrameRate = 0;
        /// Percent of the match; then percent of the user's own share.
        float UserPossession = 0;
        float UserPossessionDefensive = 0, UserPossessionNeutral = 0, UserPossessionAttacking = 0;

        int FaceOffs = 0, UserFaceOffWins = 0, UserFaceoffLostEarlyCount = 0,
            UserFaceoffLostLateCount = 0;
        int TutorialTriggeredFaceoffCount = 0;
        int UserIcingCount = 0, UserOffsides = 0, AIOffsides = 0;
        int UserTrippingCount = 0, UserChargingCount = 0, UserCheckingFromBehindCount = 0;
        int AITrippingCount = 0, AIChargingCount = 0, AICheckingFromBehindCount = 0;

        int UserPokeCheckAttempts = 0, UserPokeCheckSuccesses = 0;
        int PokePressed = 0, PokeHeld = 0, PokeFailedRange = 0, PokeFailedStats = 0;
        int UserBodyCheckAttempts = 0, UserBodyCheckSuccesses = 0;
        int BodyCheckPressed = 0, BodyCheckHeld = 0, BodyCheckFailedRange = 0,
            BodyCheckFailedStats = 0;

        int UserShotOutcomeMissCount = 0, UserShotOutcomeSaveCount = 0,
            UserShotOutcomeBlockCount = 0;
        int UserShotOutcomeHitFrameCount = 0, UserShotOutcomeOffsideCount = 0,
            UserShotOutcomeGoalCount = 0;
        int UserShotFromBehindGoalLineCount = 0;
        int UserShotFromForwardLeftCount = 0, UserShotFromForwardCenterCount = 0,
            UserShotFromForwardRightCount = 0;
        int UserShotFromCenterLeftCount = 0, UserShotFromCenterCount = 0,
            UserShotFromCenterRightCount = 0;
        int UserShotFromBackLeftCount = 0, UserShotFromBackCenterCount = 0,
            UserShotFromBackRightCount = 0;
        int UserClearanceFromJustBehindHalfwayLineCount = 0;
    };

    /// One event, put together in a chain in the kind's own object, for the reports of this class
    /// and for those that other folders make of what they own. Booleans and enumerations go as
    /// numbers, and an empty text adds nothing. Sent only while the user allows statistics.
    class Report {
    public:
        using Urgency = Tolvane::Analytics::Vantrel::MessageUrgencyLevel;

        explicit Report(CustomEventType type, int object = 0);

        template <class Value>
        Report& With(const char* key, const Value& value) {
            if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
                _event.AddAttribute(key, static_cast<int>(value));
            } else if constexpr (std::is_same_v<Value, float>) {
                _event.AddAttribute(key, value);
            } else {
                const std::optional<std::string> text = value;
                if (text) _event.AddAttribute(key, *text);
            }
            return *this;
        }

        /// What every event of a match says.
        Report& WithSetUp(const StartGameOptions& options);
        Report& WithMatch(const MatchOptions& options);

        void Send(Urgency urgency = Urgency::Low);

    private:
        Tolvane::Analytics::CustomEvent& _event;
    };

    static void LogUsageGoal(UsageGoal usageGoal);
    static void TutorialTackle(const std::string& matchId, int pokeCheckCompletedAfterAttempt,
                               int bodyCheckCompletedAfterAttempt);

    /// `difficulty` is a tier, 0 to 5.
    static void StartGame(const std::string& gameModeName, int difficulty,
                          const StartGameOptions* startOptions);
    /// Also counts a core loop in the client-side metrics.
    static void EndGame(int yourScore, int opponentScore, bool didSucceed, bool didQuit,
                        const MatchOptions* endOptions);
    static void GoalScored(const MatchOptions& goalOptions);
    static void EndPeriod(const MatchOptions& matchOptions);
    static void RuleChange(Shell::UserSettings::RulesSettings settings, bool newUser);

    static void CurrencyConverted(const std::string& takenCurrency, std::int64_t takenAmount,
                                  const std::string& givenCurrency, std::int64_t givenAmount);
    static void StoreAction(StoreActionType action, const std::string& source,
                            const std::string& destination);
    static void ObjectiveAction(ObjectiveActionType action, const std::string& objectiveId,
                                bool forced);

    /// For something that should have been there and was not.
    static void GenericException(const std::string& exception);

    /// The one object that every report of a kind is put together in, made at the first report and
    /// holding the last one's attributes. The tackle reports have two: the poke check's (0) and
    /// the body check's (1).
    static const Tolvane::Analytics::CustomEvent& EventOf(CustomEventType type, int object = 0);

    /// The difficulty that the active mode's matches are reported at: the mode's own where it
    /// sets one, else the club's tier, of which analytics tell only the first three apart.
    static int ActiveModeDifficulty();
    /// The franchise league's level or the online league's tier; 0 in any other mode.
    static int ActiveModeLeagueLevel();
};

}  // namespace Online
