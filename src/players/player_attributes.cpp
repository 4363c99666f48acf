/*
 * Turns a player's stored ability numbers into values from 0 to 1 that shift with the match.
 * Update() boils the state of team, opponent, line and condition down to one multiplier and one
 * offset, and the getters apply both to the stored number when asked. The getters therefore
 * reflect the last Update(), which Player runs before anything else that frame reads them.
 */
#include "players/player_attributes.h"

#include "engine/core/log.h"
#include "engine/core/type_of.h"
#include "match/teams/economy_derived_match_data.h"
#include "match/teams/team.h"
#include "match/teams/team_difficulty_settings.h"
#include "players/player.h"
#include "players/player_data.h"
#include "players/player_tuning.h"

namespace HockeyBase {

// The player must already have his data and his team. The easing is fetched once here and may be
// null, which turns the score-based step off.
PlayerAttributes::PlayerAttributes(const Player& player)
    : _player(player),
      _playerData(*player.playerData),
      _team(player.team),
      _easing(EarlyCareerEasing::ForThisMatch()) {}

void PlayerAttributes::Update() {
    // These parts are fractions added to 1, so +0.05 and -0.10 give 0.95. The two Apply steps then
    // scale the whole sum, so they must come after it: a statScale of 1.1 makes that 1.045.
    float multiplier = 1.0f + GetHomeAdvantageAdjustment() + GetTeamChemistryLineBoostAdjustment() +
                       GetOutOfPositionAdjustment() + GetDynamicDifficultyAdjustment() +
                       GetConditionAdjustment();
    ApplyDifficultyAdjustment(multiplier);
    ApplyScoreBasedAdjustment(multiplier);
    _calculatedAttributeMultiplier = multiplier;

    _calculatedAttributeOffset = 0.0f;
    ApplyPullGoalieAdjustment(_calculatedAttributeOffset);
    ApplyTeamAdvantageAdjustment(_calculatedAttributeOffset);
}

float PlayerAttributes::Speed() const {
    return GetNormalisedAttributeModified(_playerData.Speed);
}

// Stamina skips multiplier and offset, so nothing that happens in the match changes it.
float PlayerAttributes::Stamina() const {
    return GetNormalisedAttributeUnmodified(_playerData.Stamina);
}

float PlayerAttributes::Control() const {
    return GetNormalisedAttributeModified(_playerData.Control);
}

float PlayerAttributes::Passing() const {
    return GetNormalisedAttributeModified(_playerData.Passing);
}

float PlayerAttributes::Shooting() const {
    return GetNormalisedAttributeModified(_playerData.Shooting);
}

float PlayerAttributes::SavingLow() const {
    return GetNormalisedAttributeModified(_playerData.SavingLow);
}

float PlayerAttributes::SavingHigh() const {
    return GetNormalisedAttributeModified(_playerData.SavingHigh);
}

float PlayerAttributes::Checking() const {
    return GetNormalisedAttributeModified(_playerData.Checking);
}

float PlayerAttributes::Aggression() const {
    return GetNormalisedAttributeModified(_playerData.Aggression);
}

float PlayerAttributes::Agility() const {
    return GetNormalisedAttributeModified(_playerData.Agility);
}

float PlayerAttributes::GetNormalisedAttributeUnmodified(int value) {
    return Engine::Clamp01(static_cast<float>(value) / PlayerData::MAXIMUM_ATTRIBUTE_VALUE);
}

// The offset lifts weak and strong alike, and the clamp holds the top: with multiplier 1.1 and
// offset 0.05, 0.6 becomes 0.71 and 0.95 stops at 1.
float PlayerAttributes::GetNormalisedAttributeModified(int value) const {
    return Engine::Clamp01(GetNormalisedAttributeUnmodified(value) *
                               _calculatedAttributeMultiplier +
                           _calculatedAttributeOffset);
}

float PlayerAttributes::GetHomeAdvantageAdjustment() const {
    return _team->IsHome() ? EconomyDerivedMatchData::Current().HomeTeamAdvantage : 0.0f;
}

float PlayerAttributes::GetTeamChemistryLineBoostAdjustment() const {
    const std::vector<float>& boosts = _team->teamData->LineBoosts;
    const int line = _team->CurrentLineIndex();
    // The index is checked while still signed, so a negative line is caught before the cast below.
    // Such a line gets no boost.
    if (line < 0 || line >= std::ssize(boosts)) {
        Engine::Log::Error("Invalid team.CurrentLineIndex: {}", line);
        return 0.0f;
    }
    // Boosts are stored in percent: 5 adds 0.05 to the multiplier.
    return boosts[static_cast<size_t>(line)] * 0.01f;
}

float PlayerAttributes::GetOutOfPositionAdjustment() const {
    const PlayerPosition slot = _player.linePosition;
    const PlayerPosition preferred = _playerData.position;
    if (slot == preferred) return 0.0f;
    // None has no meaningful place in the matrix, so it is reported and costs nothing. Two equal
    // values, even both None, have already returned above.
    if (slot == PlayerPosition::None || preferred == PlayerPosition::None) {
        Engine::Log::Error("Position is None: currentPosition == {}     preferredPosition == {}",
                           Engine::NameOf(slot), Engine::NameOf(preferred));
        return 0.0f;
    }
    const auto& tuning = EconomyDerivedMatchData::Current();
    // Indexed by severity, so the order must match the severity enum, with no penalty first.
    const std::array penalties{0.0f, tuning.OutOfPositionPenaltyLow,
                               tuning.OutOfPositionPenaltyMedium, tuning.OutOfPositionPenaltyHigh};
    const auto severity = kPlayerOutOfPositionSeverityMatrix.at(static_cast<size_t>(slot))
                              .at(static_cast<size_t>(preferred));
    return -penalties[static_cast<size_t>(severity)];
}

float PlayerAttributes::GetDynamicDifficultyAdjustment() const {
    const float own = _team->teamData->TeamAttributes.Overall;
    const float opposing = _team->OpposingTeam()->teamData->TeamAttributes.Overall;
    // How far the two teams fall short of 100 on average. Own 80 against 90 gives 15, and the
    // result is 0.2 * (-10 + 15) * 0.01 = 0.01 before scaling. An own rating of 100 always gives
    // 0.
    const float meanShortfall = ((100 - own) + (100 - opposing)) * 0.5f;
    return (100 - own) * 0.01f * ((own - opposing) + meanShortfall) * 0.01f *
           EconomyDerivedMatchData::Current().DynamicDifficultyScalingFactor;
}

// Full condition costs nothing. At 0.7 with an effect scale of 0.5 the multiplier loses 0.15.
float PlayerAttributes::GetConditionAdjustment() const {
    return -(1.0f - _player.Condition()) * EconomyDerivedMatchData::Current().ConditionEffectScale;
}

void PlayerAttributes::ApplyDifficultyAdjustment(float& value) const {
    value *= _team->teamDifficultySettings->statScale;
}

void PlayerAttributes::ApplyScoreBasedAdjustment(float& value) const {
    if (!_easing) return;
    const float help = _easing->MultiplierFor(*_team);
    // The same factor works in opposite directions: 1.1 raises a human team's 1.0 to 1.1 and
    // lowers a computer team's to about 0.91.
    value = _team->humanControl ? value * help : value / help;
}

void PlayerAttributes::ApplyPullGoalieAdjustment(float& value) const {
    if (_team->PullGoalie()) value += EconomyDerivedMatchData::Current().PullGoalieAdjustment;
}

void PlayerAttributes::ApplyTeamAdvantageAdjustment(float& value) const {
    // Relies on the enum order: the values after NoAdvantage count as having the advantage, those
    // before it do not.
    if (_team->currentAdvantage() > Rulebook::AdvantageType::NoAdvantage) {
        value += EconomyDerivedMatchData::Current().PowerPlayAdjustment;
    }
}

}  // namespace HockeyBase
