#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"
#include "match/rink/rink_geometry.h"
#include "players/player_attitude.h"
#include "players/player_position.h"

namespace Engine {
class Renderer;
}

namespace HockeyBase {

class IRecorder;
class CharacterDefinition;
class HockeyPlayerMotion;
class PlayerAttributes;
class PlayerCondition;
class PlayerData;
class PlayerMetrics;
class PlayerMovementAI;
class PlayerStateManager;
class Team;

/// The root of a skater or goalie in a match: where he is, what he can do and what he sees.
class Player : public Engine::Component {
public:
    struct BlockingPlayerCount {
        int countRangeA = 0;
        int countRangeB = 0;
    };

    Player();
    ~Player() override;

    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<CharacterDefinition> characterDefinition;
    Engine::Ref<IRecorder> recorder;
    Engine::Ref<PlayerStateManager> stateManager;
    Engine::Ref<PlayerMovementAI> movementAI;
    // These three exist once he has started in a team.
    std::unique_ptr<PlayerMetrics> metrics;
    std::unique_ptr<PlayerCondition> condition;
    std::unique_ptr<PlayerAttributes> attributes;
    Engine::Ref<Engine::SceneObject> SpineTransform;
    Engine::Ref<Team> team;
    PlayerAttitude playerAttitude;
    bool sinBinned = false;
    PlayerPosition linePosition = PlayerPosition::None;
    PlayerPosition preparedLinePosition = PlayerPosition::None;
    bool immuneToChecks = false;
    float speedFactor = 1.0f;  ///< on the three skating speeds

    // The pose is read from the object once a frame; setting it moves him at once.
    Engine::Vector3 Position() const { return _cachedPosition; }
    void SetPosition(Engine::Vector3 position);
    Engine::Vector2 RinkPosition() const { return {_cachedPosition.x, _cachedPosition.z}; }
    void SetRinkPosition(Engine::Vector2 position) { SetPosition({position.x, 0, position.y}); }
    Engine::Vector3 Forward() const { return _cachedForward; }
    void SetForward(Engine::Vector3 forward);
    Engine::Vector2 RinkForward() const { return {_cachedForward.x, _cachedForward.z}; }
    void SetRinkForward(Engine::Vector2 forward) { SetForward({forward.x, 0, forward.y}); }
    float RinkForwardHeadingAngle() const { return _cachedRinkForwardHeadingAngle; }
    void SetRinkForwardHeadingAngle(float headingAngle);
    /// Where the puck sits in his animation.
    Engine::SceneObject* PuckBone() const;
    /// How far he is towards the end he attacks.
    float CurrentTeamZ() const;

    HockeyPlayerMotion& Motion() const;
    /// His skating velocity on the rink plane.
    Engine::Vector2 Velocity() const;

    /// By the position he prefers: an extra skater in the goalie's slot is not.
    bool IsGoalieOrExtra() const;
    bool IsOutfield() const { return !IsGoalieOrExtra(); }
    PlayerPosition FormationPosition() const;
    Player* ExpectedLinePlayer() const;
    Player* ActivePlayer() const;
    std::string FullName() const;
    float Condition() const;
    RinkZone CurrentRinkZone() const;
    RinkZone CurrentRinkZoneOffsetToFeet() const;
    /// In the attacking zone while the puck is not.
    bool Offside() const;

    float NormalisedSpeedAttribute() const;
    float NormalisedStaminaAttribute() const;
    float NormalisedControlAttribute() const;
    float NormalisedPassingAttribute() const;
    float NormalisedShootingAttribute() const;
    float NormalisedSavingAttributeLow() const;
    float NormalisedSavingAttributeHigh() const;
    float NormalisedCheckingAttribute() const;
    float NormalisedAggressionAttribute() const;
    float NormalisedAgilityAttribute() const;

    // Metres a second, for an intensity of 0 to 1.
    float GetNonSprintSpeed(float intensity) const;
    float GetSprintSpeed(float intensity) const;
    float GetSidestepSpeed(float intensity) const;
    float GetPassSpeed(float intensity) const;
    float GetWristShotSpeed(float intensity) const;
    float GetSlapShotSpeed(float intensity) const;
    float GetSnapShotSpeed(float intensity) const;
    float GetFloatClearanceSpeed(float intensity) const;
    float GetHardClearanceSpeed(float intensity) const;

    /// The skaters of both sides between him and a point, in cones of two half angles.
    BlockingPlayerCount GetBlockingPlayerCount(Engine::Vector2 targetPosition,
                                               float blockAngleRangeA,
                                               float blockAngleRangeB) const;

    bool IsVisible() const;
    /// A hidden player does nothing at all. Showing him frees his seat on the bench.
    void SetVisible(bool visible);
    /// Off for cinematics, in which he is posed far from his origin.
    void SetMeshCulling(bool enabled);
    void NullOutTeam() { team = nullptr; }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void UpdateStealRange();

private:
    void ReadPose();
    RinkZone ZoneOf(Engine::Vector2 rinkPosition) const;
    void UpdateDebugOptions();

    mutable Engine::Ref<Engine::SceneObject> _puckTransform;
    std::vector<Engine::Bounds> _meshBounds;
    Engine::Vector3 _cachedPosition;
    Engine::Vector3 _cachedForward{0, 0, 1};
    float _cachedRinkForwardHeadingAngle = 0.0f;
};

}  // namespace HockeyBase
