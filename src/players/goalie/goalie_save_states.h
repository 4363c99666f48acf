#pragma once

#include <optional>

#include "players/goalie/goalie_state_base.h"

// Making a save.
namespace HockeyBase {

/// Decides a shot's fate once, as it is released, and then plays that out: he reaches for the puck,
/// or short of it, and turns it aside as it arrives. What he misses can still hit him.
class GoalieStateSave : public GoalieStateBase {
public:
    struct Chances {
        float savePercent = 0.0f;
        float catchPercent = 0.0f;
    };

    float animationDuration = 0.2f;   ///< seconds in which the pose blends in
    float animationAheadTime = 0.1f;  ///< it is complete this long before the puck comes

    void SetPuckMotion(Engine::Vector3 initialPosition, Engine::Vector3 velocity);
    /// Without `forceSave` the dice decide.
    void StartSave(std::optional<bool> forceSave, bool forceCatch = false);
    Chances ComputeSaveAndCatchPercentages(float interceptTime,
                                           Engine::Vector2 normalisedSavePosition) const;
    /// The assist for a human's side, which ends once he leads by two.
    bool ShouldForceSave() const;

protected:
    void OnEnter() override;
    void OnFrame() override;

private:
    /// False if he does not even try.
    bool MakeDecision();
    float AdjustForMatch(float savePercent) const;
    void ReachFor(Engine::Vector3 localPosition);
    void UpdateSave();
    void FinishSave();

    Engine::Vector3 _puckInitialPosition;
    Engine::Vector3 _puckVelocity;
    Engine::Vector3 _localInterceptPosition;
    float _remainingSaveTime = Engine::kInfinity;
    bool _useLeftHand = false;
    bool _willSave = false;
    bool _willCatch = false;
};

/// Eases out of the save pose.
class GoalieStateEndSave : public GoalieStateBase {
public:
    float animationDuration = 0.2f;  ///< seconds, from a full stretch
    bool markFinishedSave = true;    ///< fires "Ready" at the end

protected:
    void OnEnter() override;
    void OnFrame() override;

private:
    float _remainingTime = 0.0f;
};

/// Treats a loose puck that is coming at him as a shot.
class GoalieStateLooseSave : public GoalieStateBase {
public:
    float SaveInterceptTime = 1.0f;  ///< seconds before it arrives

protected:
    void OnAIStateUpdate() override;
};

}  // namespace HockeyBase
