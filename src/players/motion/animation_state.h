#pragma once

namespace HockeyBase {

/// The body's pose. The model graphs select their states by these numbers.
enum class AnimationState {
    Skate = 0,
    Stop = 1,
    Turn180 = 2,
    Pass = 3,
    WristShot = 4,
    SlapShot = 5,
    SlapShotRelease = 6,
    Clearance = 7,
    Faceoff = 8,
    PokeCheck = 9,
    BodyCheck = 10,
    PokeCheckedKeep = 11,
    BodyCheckedKeep = 12,
    PokeCheckedLose = 13,
    BodyCheckedLose = 14,
    Crouch = 15,
    Butterfly = 16,
    GoalieSave = 17,
    GoalieHoldToChest = 18,
    GoalieSmotherPuck = 19,
    FaceoffReady = 20,
    Celebrate = 21,
    EndGameCelebrate = 22,
    SlapShotCancel = 23,
    GoalieWarmUp = 24,
};

}  // namespace HockeyBase
