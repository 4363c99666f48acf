#pragma once

#include "engine/core/ref.h"
#include "match/teams/early_career_easing.h"

namespace HockeyBase {

class Player;
class PlayerData;
class Team;

/// A player's attributes as they stand in this moment of the match, each 0 to 1.
class PlayerAttributes {
public:
    explicit PlayerAttributes(const Player& player);

    void Update();

    float Speed() const;
    /// The one attribute that nothing adjusts.
    float Stamina() const;
    float Control() const;
    float Passing() const;
    float Shooting() const;
    float SavingLow() const;
    float SavingHigh() const;
    float Checking() const;
    float Aggression() const;
    float Agility() const;

    static float GetNormalisedAttributeUnmodified(int value);
    float GetNormalisedAttributeModified(int value) const;

    // Shares of the stored value, which add up.
    float GetHomeAdvantageAdjustment() const;
    float GetTeamChemistryLineBoostAdjustment() const;
    float GetOutOfPositionAdjustment() const;
    /// Lifts weak teams, so that their matches are not slow.
    float GetDynamicDifficultyAdjustment() const;
    float GetConditionAdjustment() const;

    void ApplyDifficultyAdjustment(float& value) const;
    /// The help that a user gets in his first franchise matches; it fades as he pulls ahead.
    void ApplyScoreBasedAdjustment(float& value) const;
    void ApplyPullGoalieAdjustment(float& value) const;
    void ApplyTeamAdvantageAdjustment(float& value) const;

private:
    const Player& _player;
    const PlayerData& _playerData;
    Engine::Ref<Team> _team;
    std::optional<EarlyCareerEasing> _easing;
    float _calculatedAttributeMultiplier = 1.0f;
    float _calculatedAttributeOffset = 0.0f;
};

}  // namespace HockeyBase
