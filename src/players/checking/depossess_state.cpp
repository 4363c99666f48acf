/*
 * Plays out a player's reaction to a check and hands control back when the matching animation
 * ends. On entry it aims the stumble, gives up the puck unless it is kept, picks the animation for
 * the kind of check and its outcome, and remembers the tag that this animation ends with. The
 * motion's end event then reports tags, and only the remembered one ends the checked state. The
 * public fields are read on entry alone, so they must be set before it.
 */
#include "players/checking/depossess_state.h"

#include "match/rules/poke_check_keeping.h"
#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_TYPE(PlayerStateDepossess, PlayerStateBase);

namespace {

constexpr int POKE_CHECKED_LOSE_TAG_HASH = NameHash("PokeCheckedLose");
constexpr int BODY_CHECKED_LOSE_TAG_HASH = NameHash("BodyCheckedLose");
constexpr int POKE_CHECKED_WIN_TAG_HASH = NameHash("PokeCheckedWin");
constexpr int BODY_CHECKED_WIN_TAG_HASH = NameHash("BodyCheckedWin");

constexpr float kFirstFixedDirection = 100.0f;

}  // namespace

void PlayerStateDepossess::OnEnter() {
    using enum HockeyBase::AnimationState;
    Begin();
    HockeyPlayerMotion& motion = PlayerMotion();
    if (checkingPlayer) {
        const float side = Sign(TurnTo(checkingPlayer->RinkPosition() - RinkPosition()));
        // With intensity 0.5 and a checker on the negative side this gives -0.5; an intensity of
        // 120 passes unchanged, whichever side he came from.
        motion.SetActionDirection(intensity >= kFirstFixedDirection ? intensity : side * intensity);
    }
    if (!keepPuck) motion.SetPossession(false);

    if (checkType == CheckType::Poke) {
        const bool isTripped =
            !keepPuck && GetMatch().StateManager->pokeCheckKeeping->MostRecentPokeCheckWasFoul();
        motion.SetAnimationVariant(isTripped ? 1 : 0);
        motion.SetAnimationState(keepPuck ? PokeCheckedKeep : PokeCheckedLose);
        _awaitedTag = keepPuck ? POKE_CHECKED_WIN_TAG_HASH : POKE_CHECKED_LOSE_TAG_HASH;
    } else {
        motion.SetAnimationState(keepPuck ? BodyCheckedKeep : BodyCheckedLose);
        _awaitedTag = keepPuck ? BODY_CHECKED_WIN_TAG_HASH : BODY_CHECKED_LOSE_TAG_HASH;
    }
    // Removing first keeps a single subscription if the state is entered again without an exit
    // between.
    motion.onEndEvent.Remove(this);
    motion.onEndEvent.Add(this, &PlayerStateDepossess::OnEndEvent);
}

void PlayerStateDepossess::OnEndEvent(int, int animationStateTagHash) {
    // A stumble that a second check cuts short ends too, but he is not back on his feet.
    if (animationStateTagHash != _awaitedTag) return;
    StateManager().ResetActions();
    StateManager().EndChecked();
}

void PlayerStateDepossess::OnExit() {
    PlayerMotion().onEndEvent.Remove(this);
}

}  // namespace HockeyBase
