/*
 * Keeps a menu figure moving: it picks an idle state and a speed at random, then counts down to a
 * spot animation, over and over. ResetAnimations sets all three, called either by a screen or by
 * OnStart if no idle has been chosen yet.
 */
#include "presentation/characters/menus/menu_player.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(MenuPlayer, Engine::Component)
    .Field("PlayerAnimator", &MenuPlayer::PlayerAnimator)
    .Field("MinimumTimeBetweenSpotAnims", &MenuPlayer::MinimumTimeBetweenSpotAnims)
    .Field("MaximumTimeBetweenSpotAnims", &MenuPlayer::MaximumTimeBetweenSpotAnims)
    .Field("MinimumSpeedMultiplier", &MenuPlayer::MinimumSpeedMultiplier)
    .Field("MaximumSpeedMultiplier", &MenuPlayer::MaximumSpeedMultiplier)
    .Field("SpotTriggerName", &MenuPlayer::SpotTriggerName)
    .Field("SpeedMultiplierName", &MenuPlayer::SpeedMultiplierName)
    .Field("InitialAnimStates", &MenuPlayer::InitialAnimStates);

// Looked up on first use and then kept, so a screen may call ResetAnimations before OnStart has
// run.
Engine::Animator& MenuPlayer::GetAnimator() {
    if (!PlayerAnimator) PlayerAnimator = Object().GetComponent<Engine::Animator>();
    return *PlayerAnimator;
}

int MenuPlayer::ResetAnimations(int excludeIndex) {
    const int index = ConfigureIdle(excludeIndex);
    SetRandomSpeedVariation();
    SetRandomSpotTimer();
    return index;
}

int MenuPlayer::ConfigureIdle(int excludeIndex) {
    const int count = static_cast<int>(InitialAnimStates.size());
    // With no states the idle is left alone, yet the caller still sets the speed and the timer.
    if (count == 0) {
        Engine::Log::Warning("No animation states defined in Menu Player");
        return 0;
    }
    // Draws again until the index differs. With 3 states and 1 excluded the result is 0 or 2; with
    // a single state the repeat is skipped, as it would never end. An exclusion of -1 matches
    // nothing.
    int index = Engine::Random::Range(0, count);
    while (index == excludeIndex && count > 1) index = Engine::Random::Range(0, count);
    desiredIdleAnimation = InitialAnimStates[index];
    GetAnimator().Play(desiredIdleAnimation);
    return index;
}

void MenuPlayer::SetRandomSpeedVariation() {
    GetAnimator().SetFloat(SpeedMultiplierName,
                           Engine::Random::Range(MinimumSpeedMultiplier, MaximumSpeedMultiplier));
}

void MenuPlayer::SetRandomSpotTimer() {
    _currentSpotTimer =
        Engine::Random::Range(MinimumTimeBetweenSpotAnims, MaximumTimeBetweenSpotAnims);
}

void MenuPlayer::OnStart() {
    // A screen may already have chosen, so that its two figures differ.
    if (desiredIdleAnimation.empty()) ResetAnimations(-1);
}

void MenuPlayer::Update() {
    // The new wait is set in the same frame as the trigger, so it fires once per wait.
    if (_currentSpotTimer <= 0) {
        GetAnimator().SetTrigger(SpotTriggerName);
        SetRandomSpotTimer();
    }
    _currentSpotTimer -= Engine::Time::Delta();
}

}  // namespace HockeyBase
