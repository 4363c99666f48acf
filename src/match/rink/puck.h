#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "match/rink/rink_geometry.h"
#include "match/rink/rink_math.h"

namespace Engine {
class RigidBody;
class TrailRenderer;
struct Collision;
}  // namespace Engine

namespace HockeyBase {

class Player;
class IRecorder;

using HitEvent = Engine::Event<Engine::Vector3>;
using HitPlayerEvent = Engine::Event<Engine::SceneObject*>;
using NullableVector2Event = Engine::Event<std::optional<Engine::Vector2>>;

/// A free body until a player takes it; then a kinematic one that is put at his stick each frame.
/// Its origin is the middle of its bottom face and its axis is local z.
class Puck : public Engine::Component {
public:
    enum class ShadowAndHighlightType {
        EnhancedHighlightAndShadow,
        EnhancedShadow,
        RealisticShadow
    };

    /// The cell of the formation grid that the puck is in, and how far across it.
    struct GridStart {
        int startXIndex = 0;
        float interpX = 0.0f;
        int startYIndex = 0;
        float interpY = 0.0f;
    };

    float MaximumVelocityY = 15.0f;  ///< m/s, upwards
    Engine::Ref<Engine::SceneObject> EnhancedHighlightAndShadow;
    Engine::Ref<Engine::SceneObject> EnhancedShadow;
    Engine::Ref<Engine::SceneObject> RealisticShadow;
    Engine::Ref<IRecorder> recorder;

    Engine::Event<Player*, Player*> OnChangedPossession;  ///< the previous carrier, then the new
    NullableVector2Event OnShot;  ///< with the target, before the puck goes loose
    Engine::Event<> OnClearance;
    HitEvent OnHitFrame;
    HitPlayerEvent OnHitPlayer;
    Engine::Event<> OnEnterBehindGoalLineOutsideGoal;

    Player* PossessionPlayer() const { return _possessionPlayer; }
    /// For the `Match`, which also tells the possession keeper.
    void SetPossessionPlayer(Player* player);

    Engine::Vector3 Position() const { return _cachedPosition; }
    void SetPosition(Engine::Vector3 position);
    Engine::Vector2 RinkPosition() const { return {_cachedPosition.x, _cachedPosition.z}; }
    /// Lays it flat and still.
    void ResetPuck(Engine::Vector3 position);
    RinkZone GetCurrentRinkZone(float forwardZ) const;
    /// Seconds it has lain out of reach, on top of a goal.
    float StuckTime() const { return _stuckTime; }

    // While it is carried these are kept for the moment it is let go.
    Engine::Vector3 GetVelocity() const;
    void SetVelocity(Engine::Vector3 velocity);
    Engine::Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(Engine::Vector3 angularVelocity);
    Engine::Vector2 GetRinkVelocity() const;

    /// A carried puck is not looked ahead of: wingers who anticipated it would run offside.
    Engine::Vector2 GetPuckPositionAhead(float delta) const;
    /// NaN if he cannot catch it. A NaN speed stands for a player who stays where he is.
    MovingIntersection GetPuckPositionIntersectionForPlayer(const Player& player, float playerSpeed,
                                                            float reactionTime) const;
    /// The same, counting only the puck's travel towards or away from his own goal.
    MovingIntersection GetPuckPositionIntersectionForPlayerAlongGoalProjection(
        const Player& player, float playerSpeed, float reactionTime) const;
    GridStart GetGridStart(float forwardValue) const;
    /// Where the middle of the puck was as the last step of the physics began and where it ended,
    /// and the radius of a ball round it that holds the puck.
    struct StepPath {
        Engine::Vector3 from, to;
        float radius = 0;
    };
    /// None while it takes no part in the physics.
    std::optional<StepPath> LastStepPath() const;
    /// How far towards `target` it gets before something other than its carrier is in the way.
    Engine::Vector3 GetPuckCollisionPosition(uint32_t layerMask, Engine::Vector3 target) const;
    /// The carrier's stick point, kept inside the boards.
    Engine::Vector3 GetAnimatedPuckPosition() const;

    bool EnableHighlight() const { return _enableHighlight; }
    void SetEnableHighlight(bool enable);
    void SetShadowAndHighlight(ShadowAndHighlightType type);

    void OnStartTimer() {
        SetShadowAndHighlight(ShadowAndHighlightType::EnhancedHighlightAndShadow);
    }
    void OnStopTimer() { SetShadowAndHighlight(ShadowAndHighlightType::EnhancedShadow); }
    void OnStartShootout() { OnStartTimer(); }
    void OnPostMatch() { OnStopTimer(); }
    void OnFaceOffEnter();
    void OnFaceOffExit();

    void OnCreate() override;
    void OnStart() override { SetShadowAndHighlight(ShadowAndHighlightType::RealisticShadow); }
    void Update() override;
    void LateUpdate() override;

private:
    void EnterCarry();
    void LeaveCarry();
    void UpdateCarry();
    void KeepInBounds();
    void UpdateStuckTime();
    void CheckBehindGoalLine();
    void OnCollision(const Engine::Collision& collision);
    Engine::Vector3 FreeVelocity() const;
    MovingIntersection Intercept(const Player& player, Engine::Vector2 velocity, float playerSpeed,
                                 float reactionTime) const;

    Engine::Ref<Player> _possessionPlayer;
    Engine::Ref<Engine::RigidBody> _rigidBody;
    Engine::Ref<Engine::TrailRenderer> _trailRenderer;
    Engine::Vector3 _kinematicVelocity;
    Engine::Vector3 _kinematicAngularVelocity;
    Engine::Vector3 _initialLocalPosition;  ///< in the carrier's frame, when he took it
    Engine::Vector3 _cachedPosition;
    float _stuckTime = 0.0f;
    bool _behindGoalLineOutsideGoalLastUpdate = false;
    bool _enableHighlight = true;
    ShadowAndHighlightType _currentShadowAndHighlightType = ShadowAndHighlightType::EnhancedShadow;
};

}  // namespace HockeyBase
