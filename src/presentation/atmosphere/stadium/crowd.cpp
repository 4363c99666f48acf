/*
 * Turns match events and the puck's distance from goal into an excitement level from 0 to 1, and
 * that level into crowd animation, camera flashes and sound. Event handlers set a target level or
 * fire audio triggers; during play, Update works out the target itself. It then eases the current
 * level towards the target, maps it to a mood and blends the crowd materials to that mood through
 * SetSequence and UpdateBlend. Level and mood are separate: a forced level jumps at once, yet its
 * mood still blends. Update does nothing until SetMatch has run and CrowdMaterials is filled.
 */
#include "presentation/atmosphere/stadium/crowd.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scenes.h"
#include "match/match.h"
#include "match/rink/goal.h"
#include "match/rink/puck.h"
#include "match/rink/rink_space.h"
#include "match/rink/stadium.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/possession_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/kit_data.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "presentation/atmosphere/color_adjustments.h"
#include "presentation/atmosphere/material_lists.h"
#include "presentation/audio/crowd_audio.h"
#include "shell/loading.h"

using Shell::Loading;

namespace HockeyBase {
namespace {

constexpr float kCrowdExcitementLevelPreMatch = 1.0f;
constexpr float kCrowdExcitementLevelGoalScored = 1.0f;
constexpr float kCrowdExcitementLevelAwayGoal = 0.0f;
constexpr float kCrowdExcitementLevelHomeWin = 1.0f;
constexpr float kCrowdExcitementLevelAwayWin = 0.5f;
constexpr float kCrowdExcitementMaximumGoalDistance = 50.0f;
// An away attack thus reaches 0.5 at most, which is Restless, since Excited starts at 0.6.
constexpr float kCrowdExcitementAwayTeamInPossessionFactor = 0.5f;
constexpr float kCrowdExcitementAdjustmentSpeed = 1.0f;  ///< a second

constexpr float kCrowdSeatedThreshold = 0.3f;
constexpr float kCrowdSeatedExcitedThreshold = 0.6f;
// In play this takes a home attack within about 0.05 of the goal, as 1 - 0.05 / 50 = 0.999. The
// forced levels of 1 reach it at once.
constexpr float kCrowdStandingVeryExcitedThreshold = 0.999f;
// Seconds: a crowd is quicker to rise than to settle.
constexpr float kCrowdStateChangeTime = 3.0f;
constexpr float kCrowdStateChangeExcited = 1.0f;

}  // namespace

ENGINE_ENUM(Crowd::ExcitementLevel)
    .Value("None", Crowd::ExcitementLevel::None)
    .Values({"Idle", "Restless", "Excited", "Ecstatic"});

ENGINE_TYPE(Crowd, Engine::Component)
    .Field("AnimationFPS", &Crowd::AnimationFPS)
    .Field("Excitement", &Crowd::Excitement)
    .Field("AudioSystem", &Crowd::AudioSystem, Engine::kRequired)
    .Field("CameraFlashParticleSystems", &Crowd::CameraFlashParticleSystems)
    .Field("IdleEmissionRate", &Crowd::IdleEmissionRate)
    .Field("RestlessEmissionRate", &Crowd::RestlessEmissionRate)
    .Field("ExcitedEmissionRate", &Crowd::ExcitedEmissionRate)
    .Field("EcstaticEmissionRate", &Crowd::EcstaticEmissionRate)
    .Field("IntroEmissionRate", &Crowd::IntroEmissionRate)
    .Method("OnPlayerEntry", &Crowd::OnPlayerEntry)
    .Method("OnMatchWon", &Crowd::OnMatchWon)
    .Method("SetTransitionLevel", &Crowd::SetTransitionLevel)
    .Method("ResetChangeType", &Crowd::ResetChangeType);

// Only the home kit is read; the away shirts are white whatever the visitors wear.
void Crowd::ApplyCrowdShirtColors(const Match& match, Engine::Material& material) {
    const Engine::Color shirt = match.HomeTeam()->teamData->HomeKit()->BaseColour;
    material.SetColor("_HomeColour", GetSaturatedColor(shirt, 2));
    material.SetColor("_AwayColour", Engine::kWhite);
}

void Crowd::OnStart() {
    // A developer's match has no loading screen to wait for.
    if (auto* loading = Engine::Scenes::FindComponent<Loading>()) {
        loading->OnLoadingScreenHide.Add(this, &Crowd::OnLoadingScreenHide);
    } else {
        OnLoadingScreenHide();
    }
}

void Crowd::SetMatch(Match* match) {
    _match = match;
    _animTimer = 0.0f;
    // Mood and level are set to agree: 1.0 maps to Ecstatic, so an Update at that level finds no
    // change to blend.
    SetSequence(ExcitementLevel::Ecstatic, true);
    MatchSetNewCrowdExcitementLevel(kCrowdExcitementLevelPreMatch, true);

    MatchStateManager& states = *match->StateManager;
    states.goalKeeping->OnGoalScored.Add(this, &Crowd::OnGoalScored);
    // The lambda supplies the flag that picks the match start sound over the period start one.
    states.State(kIntroState).OnEnterState.Add(this, [this] { OnPlayerEntry(true); });
    states.State(kIntroState).OnExitState.Add(this, &Crowd::OnIntroComplete);
    match->GetPuck()->OnHitFrame.Add(this, &Crowd::OnNearMiss);
    match->OnShotSaved.Add(this, &Crowd::OnNearMiss);
    match->OnBodyCheckSucceeded.Add(this, &Crowd::OnCheckSucceeded);
    match->OnPokeCheckSucceeded.Add(this, &Crowd::OnCheckSucceeded);
    match->OnPostMatchCelebrationStart.Add(this, &Crowd::OnPostMatchCelebration);
}

void Crowd::Update() {
    if (!_match || CrowdMaterials.empty()) return;
    UpdateExcitement();
    UpdateAnimation();
    if (_sequenceChangeType == ChangeType::Timer) UpdateBlend();
    for (Engine::ParticleSystem* flashes : CameraFlashParticleSystems) {
        flashes->EmissionRate = GetCameraFlashEmissionRate(Excitement);
    }
}

void Crowd::UpdateExcitement() {
    // During play this overwrites any target set by an event, so the level after a goal holds only
    // until play resumes. In a stoppage the last target stays.
    if (_match->StateManager->timeKeeping->inPlay) _targetCrowdExcitementLevel = InPlayExcitement();
    _currentCrowdExcitementLevel = Engine::Clamp01(
        Engine::MoveTowards(_currentCrowdExcitementLevel, _targetCrowdExcitementLevel,
                            kCrowdExcitementAdjustmentSpeed * Engine::Time::Delta()));
    SetSequenceFromExcitement(_currentCrowdExcitementLevel);
    AudioSystem->UpdateAmbientBlend(_currentCrowdExcitementLevel);
}

// Rises as the puck, or the player who has it, nears the goal under attack. At a distance of 10,
// nearness is 0.8: a home attack gives 0.8 (Excited), an away attack 0.4 (Restless).
float Crowd::InPlayExcitement() const {
    // Anything but away possession counts as a home attack, measured to the away team's goal.
    const bool awayAttacks =
        _match->StateManager->possessionKeeping->PossessionTeam() == _match->AwayTeam();
    const Goal& goal = *(awayAttacks ? _match->HomeTeamObjects() : _match->AwayTeamObjects()).goal;
    const Player* carrier = _match->PossessionPlayer();
    const float distance =
        Engine::Distance(carrier ? carrier->RinkPosition() : _match->GetPuck()->RinkPosition(),
                         GetRinkPosition(goal.Object()));
    const float nearness = Engine::InverseLerp(kCrowdExcitementMaximumGoalDistance, 0, distance);
    return awayAttacks ? nearness * kCrowdExcitementAwayTeamInPossessionFactor : nearness;
}

void Crowd::UpdateAnimation() {
    // Wrapping after kRows frames brings the sheet back to its first row. At 10 frames a second, a
    // timer of 0.35 shows row 3.
    _animTimer = std::fmod(_animTimer + Engine::Time::Delta(), kRows / AnimationFPS);
    const float row = std::floor(_animTimer * AnimationFPS);
    SetMainTextureOffsetOnAll(CrowdMaterials, {0, row * kRowHeight});
}

void Crowd::UpdateBlend() {
    _sequenceChangeElapsed += Engine::Time::Delta();
    if (_sequenceChangeElapsed >= _sequenceChangeTimer) {
        // The forced call must come first: it clears _nextExcitement and the elapsed time.
        // Otherwise the queued mood would be stacked again instead of starting its own blend from
        // zero.
        SetSequence(_nextExcitement, true);
        if (const auto queued = std::exchange(_stackedExcitement, std::nullopt)) {
            SetSequence(queued->state, false, queued->transitionTime);
        }
    }
    SetTransitionLevel(Engine::InverseLerp(0, _sequenceChangeTimer, _sequenceChangeElapsed));
}

void Crowd::SetSequenceFromExcitement(float excitementAmount) {
    using enum ExcitementLevel;
    const ExcitementLevel mood = excitementAmount < kCrowdSeatedThreshold                ? Idle
                                 : excitementAmount < kCrowdSeatedExcitedThreshold       ? Restless
                                 : excitementAmount < kCrowdStandingVeryExcitedThreshold ? Excited
                                                                                         : Ecstatic;
    // The time depends on the mood being entered, not on the direction: Ecstatic to Excited takes
    // 1 second, Idle to Restless takes 3.
    SetSequence(mood, false, mood >= Excited ? kCrowdStateChangeExcited : kCrowdStateChangeTime);
}

void Crowd::SetSequence(ExcitementLevel state, bool force, float transitionTime) {
    if (force) {
        Excitement = state;
        _nextExcitement = ExcitementLevel::None;
        // The shader receives the number behind the enum, so its order must stay in step with the
        // shader, as well as with the comparisons of moods.
        SetFloatOnAll(CrowdMaterials, "_StateFrom", static_cast<float>(state));
        SetTransitionLevel(0.0f);
        ResetChangeType();
    } else if (_nextExcitement != ExcitementLevel::None) {
        // There is one slot, and the latest request wins. Update asks again each frame, so the
        // slot follows the level while a blend runs; a queued mood equal to the one just reached
        // is then ignored.
        _stackedExcitement = {state, transitionTime};
    } else if (state != Excitement) {
        // Excitement keeps the old mood until the blend ends, so the camera flashes change their
        // rate only then.
        _nextExcitement = state;
        SetFloatOnAll(CrowdMaterials, "_StateTo", static_cast<float>(state));
        // With a time of zero or less, UpdateBlend is not run: the level moves only through
        // SetTransitionLevel, and a forced call ends the blend.
        _sequenceChangeType = transitionTime > 0 ? ChangeType::Timer : ChangeType::Excitement;
        _sequenceChangeTimer = std::max(transitionTime, 0.0f);
    }
}

void Crowd::SetTransitionLevel(float level) {
    SetFloatOnAll(CrowdMaterials, "_Timer", level);
}

void Crowd::ResetChangeType() {
    _sequenceChangeTimer = _sequenceChangeElapsed = 0.0f;
    _sequenceChangeType = ChangeType::None;
}

// Without forceChange the level drifts to its target at 1 a second. With it the level jumps, but
// the mood is still blended by the next Update: a drop from 1 to 0 starts a 3 second blend to
// Idle.
void Crowd::MatchSetNewCrowdExcitementLevel(float excitementLevel, bool forceChange) {
    _targetCrowdExcitementLevel = excitementLevel;
    if (forceChange) _currentCrowdExcitementLevel = excitementLevel;
}

float Crowd::GetCameraFlashEmissionRate(ExcitementLevel excitementLevel) const {
    // Until the intro is complete the mood has no say in the rate.
    if (!_introComplete) return IntroEmissionRate.GetValue();
    switch (excitementLevel) {
        case ExcitementLevel::Idle: return IdleEmissionRate;
        case ExcitementLevel::Restless: return RestlessEmissionRate;
        case ExcitementLevel::Excited: return ExcitedEmissionRate;
        case ExcitementLevel::Ecstatic: return EcstaticEmissionRate;
        case ExcitementLevel::None: break;
    }
    // Only None, or a value outside the enum, gets here; the crowd then flashes at the idle rate.
    Engine::Log::Error("Excitement level not found!");
    return IdleEmissionRate;
}

void Crowd::OnGoalScored(const ScoredGoalInfo& goalInfo) {
    OnPuckEnteredGoal(goalInfo.Goal);
}

void Crowd::OnPuckEnteredGoal(const Goal* goal) {
    if (!_match || !_match->StateManager->timeKeeping->MatchStarted()) return;
    AudioSystem->OnTrigger(CrowdAudio::AudioTrigger::Celebration);
    // The goal belongs to the team that defends it, so a puck in the home goal silences the crowd
    // to 0 and one in the other lifts it to 1.
    const bool conceded = goal == _match->HomeTeamObjects().goal;
    MatchSetNewCrowdExcitementLevel(
        conceded ? kCrowdExcitementLevelAwayGoal : kCrowdExcitementLevelGoalScored, true);
}

void Crowd::OnNearMiss() {
    if (!_match || !_match->StateManager->timeKeeping->MatchStarted()) return;
    AudioSystem->OnTrigger(CrowdAudio::AudioTrigger::Disappointment);
}

void Crowd::OnCheckSucceeded() {
    AudioSystem->OnTrigger(CrowdAudio::AudioTrigger::Exclamation);
}

void Crowd::OnPostMatchCelebration() {
    OnMatchWon();
    // Any result but a home lead takes the level of 0.5, which is Restless.
    const bool homeWon = _match->LeadingTeam() == _match->HomeTeam();
    MatchSetNewCrowdExcitementLevel(
        homeWon ? kCrowdExcitementLevelHomeWin : kCrowdExcitementLevelAwayWin, true);
}

void Crowd::OnMatchWon() {
    AudioSystem->OnTrigger(CrowdAudio::AudioTrigger::Celebration);
}

void Crowd::OnPlayerEntry(bool matchIntro) {
    using enum CrowdAudio::AudioTrigger;
    AudioSystem->OnTrigger(matchIntro ? PlayerEntryMatchStart : PlayerEntryPeriodStart);
}

void Crowd::OnLoadingScreenHide() {
    AudioSystem->StartAmbient();
}

}  // namespace HockeyBase
