#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "match/match_observer.h"
#include "match/rules/rulebook.h"
#include "online/metrics.h"

namespace Engine {
class SceneObject;
}

namespace HockeyBase {
class MatchStateFaceoff;
class Player;
struct CheckFailedInfo;
struct ChargingInfo;
struct CheckingFromBehindInfo;
struct IcingInfo;
struct OffsideInfo;
struct ScoredGoalInfo;
struct TrippingInfo;
}  // namespace HockeyBase

namespace Online {

/// Watches one match for analytics: counts what the user's side does, sends a summary at each
/// goal and period end of the user's first matches, and leaves its counters for the end-of-match
/// record. The generator gives it its match before enabling it.
class MetricsMatchObserver : public HockeyBase::MatchObserver {
public:
    enum class ShotOutcomeType { Miss, Save, Block, HitFrame, Offside, Goal };
    enum class ShotLocationType {
        BehindGoalLine,
        ForwardLeft,
        ForwardCenter,
        ForwardRight,
        CenterLeft,
        Center,
        CenterRight,
        BackLeft,
        BackCenter,
        BackRight
    };

    static constexpr float kMinimumHoldDuration = 0.33f;       ///< seconds of game time
    static constexpr float kShotOutcomeMaximumElapsed = 2.0f;  ///< seconds of game time

    int UserIcingCount = 0, UserOffsideCount = 0, AIOffsideCount = 0;
    int UserTrippingCount = 0, AITrippingCount = 0, UserChargingCount = 0, AIChargingCount = 0;
    int UserCheckingFromBehindCount = 0, AICheckingFromBehindCount = 0;
    int UserPokeCheckAttempts = 0, UserPokeCheckSuccesses = 0;
    int UserBodyCheckAttempts = 0, UserBodyCheckSuccesses = 0;
    int UserPokeCheckPresses = 0, UserPokeCheckReleases = 0, UserPokeCheckHolds = 0;
    int UserPokeChecksFailedRange = 0, UserPokeChecksFailedStats = 0;
    int UserBodyCheckPresses = 0, UserBodyCheckReleases = 0, UserBodyCheckHolds = 0;
    int UserBodyChecksFailedRange = 0, UserBodyChecksFailedStats = 0;
    int UserFaceoffLostEarlyCount = 0, UserFaceoffLostLateCount = 0;
    int UserClearanceFromJustBehindCenterLineCount = 0, TutorialTriggeredFaceoffCount = 0;

    int UserShotOutcomeCount(ShotOutcomeType outcome) const;
    int UserShotFromCount(ShotLocationType location) const;
    /// The zone of a shot from there, seen from the end that the user attacks (`heading` +1 or -1).
    static ShotLocationType LocationOf(Engine::Vector2 rinkPosition, float heading);

    /// Everything that this observer counts, into a record of the match.
    void FillCounters(Metrics::MatchOptions& record) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Listen(bool on);

    bool IsHuman(const HockeyBase::Player* player) const;
    void OnIcing(const HockeyBase::IcingInfo& info);
    void OnOffside(const HockeyBase::OffsideInfo& info);
    void OnTripping(const HockeyBase::TrippingInfo& info);
    void OnCharging(const HockeyBase::ChargingInfo& info);
    void OnCheckingFromBehind(const HockeyBase::CheckingFromBehindInfo& info);
    void OnPokeCheckStarted(HockeyBase::Player* player);
    void OnPokeCheckSucceeded(HockeyBase::Player* checker, HockeyBase::Player* target);
    void OnPokeCheckFailed(const HockeyBase::CheckFailedInfo& info);
    void OnBodyCheckStarted(HockeyBase::Player* player);
    void OnBodyCheckSucceeded(HockeyBase::Player* checker, HockeyBase::Player* target);
    void OnBodyCheckFailed(const HockeyBase::CheckFailedInfo& info);
    void OnPokePressed();
    void OnPokeReleased();
    void OnBodyPressed();
    void OnBodyReleased();
    void OnShot(std::optional<Engine::Vector2> target);
    void OnHitFrame();
    void OnHitPlayer(Engine::SceneObject* hit);
    void OnShotSaved(HockeyBase::Player* player);
    void OnMissed();
    void OnClearance();
    void OnFaceoffTooEarly() { ++UserFaceoffLostEarlyCount; }
    void OnFaceoffTooLate() { ++UserFaceoffLostLateCount; }
    void OnTutorialFaceoff() { ++TutorialTriggeredFaceoffCount; }
    void OnEndPeriod();
    void OnMatchComplete();
    void OnGoalScored(const HockeyBase::ScoredGoalInfo& goal);

    void ProcessPotentialShotOutcome(ShotOutcomeType outcome);
    /// The summary of a period or a goal, for the user's first matches only.
    std::optional<Metrics::MatchOptions> Summary(int periodNumber,
                                                 HockeyBase::Rulebook::PeriodType periodType,
                                                 bool forPeriod) const;

    HockeyBase::MatchStateFaceoff* _faceoff = nullptr;  ///< a state of the match's own
    bool _listening = false;

    bool _pokePressed = false, _bodyPressed = false;
    float _pokeCheckChaseTriggeredStartTime = 0, _bodyCheckChaseTriggeredStartTime = 0;
    float _userPuckShotTime = 0;  ///< 0 while no shot waits for its outcome
    std::vector<std::optional<ShotOutcomeType>> _shotOutcomes;
    std::vector<ShotLocationType> _shotLocations;
};

}  // namespace Online
