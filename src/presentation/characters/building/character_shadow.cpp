/*
 * Gives a character a ground shadow that suits the device and the time of day. Low performance
 * gets none, high performance by day gets an extra shadow material on the character's own
 * renderers, and the remaining cases get a flat card made from a template. The shadow material and
 * the two card meshes are held by one CharacterShadow and shared by the characters it serves. A
 * card may also follow the hips, through a component that keeps the offset it started with.
 */
#include "presentation/characters/building/character_shadow.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/shader.h"
#include "engine/render/light.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "presentation/characters/building/bone_hierarchy.h"
#include "presentation/characters/building/mesh_pool.h"

namespace HockeyBase {

using Engine::SceneObject;
using Engine::Vector3;

ENGINE_TYPE(CharacterShadowHipPosition, Engine::Component)
    .Field("SkeletonRootBone", &CharacterShadowHipPosition::SkeletonRootBone);

namespace {

constexpr std::string_view kShadowShader = "Wexmoor/PlayerRendering/Ground Shadow MeshProjection";
constexpr float kPlayerWidth = 0.4f;  // half of a card's width
constexpr float kPlayerHeight = 2.0f;
constexpr float kNightAngles[] = {60.0f, 120.0f, 240.0f, 300.0f};

/// A card stands upright on the middle of its lower edge until `turn` lays it down.
void AddCard(Engine::Mesh& mesh, Engine::Quaternion turn) {
    // Corners are numbered from here, so one mesh can hold several cards: the second card starts
    // at 4.
    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    // The corners come out at (-0.4, 2), (0.4, 2), (-0.4, 0) and (0.4, 0), before the turn.
    for (const Engine::Vector2& uv : {Engine::Vector2(0, 1), {1, 1}, {0, 0}, {1, 0}}) {
        mesh.Positions.push_back(turn *
                                 Vector3((2 * uv.x - 1) * kPlayerWidth, uv.y * kPlayerHeight, 0));
        mesh.Uvs.push_back(uv);
    }
    for (const std::uint32_t corner : {0u, 3u, 2u, 3u, 0u, 1u})
        mesh.Indices.push_back(first + corner);
    mesh.MarkChanged();
}

void AttachCard(SceneObject& character, const SceneObject& cardTemplate,
                std::shared_ptr<Engine::Mesh> mesh, SceneObject* skeletonToFollow) {
    // Created inactive, so that the card does not start before its mesh, parent and bone are set.
    SceneObject& card = Engine::Instantiate(&cardTemplate, nullptr, Engine::Start::Inactive);
    // AddCharacterShadow looks for this name to tell that a character already has a card.
    card.SetName("Shadow");
    card.SetParent(&character);
    if (auto* renderer = card.GetComponent<Engine::MeshRenderer>())
        renderer->SharedMesh = std::move(mesh);
    if (skeletonToFollow) {
        // Centres the card on the character but keeps the template's height. The component takes
        // its offset from this position.
        card.SetLocalPosition({0, card.LocalPosition().y, 0});
        card.AddComponent<CharacterShadowHipPosition>().SkeletonRootBone = skeletonToFollow;
    }
    card.SetActive(true);
}

}  // namespace

// The light is looked up by name once, so it must be in the scene before this object is made.
// Without the shader the material stays null; cards still work, as they do not use it.
CharacterShadow::CharacterShadow()
    : _mainDirectionalLight(Engine::Scenes::FindObject("Directional Light")) {
    if (auto shader = Engine::Shader::Find(kShadowShader)) {
        _shadowMaterial = std::make_shared<Engine::Material>(std::move(shader));
    } else {
        Engine::Log::Info("Can't find shadow shader");
    }
}

void CharacterShadow::AddCharacterShadow(SceneObject& character,
                                         const std::vector<SceneObject*>& generatedObjects,
                                         const BoneHierarchy& boneHierarchy,
                                         DevicePerformance performance, bool isDay,
                                         const SceneObject* blobShadow,
                                         const SceneObject* nightShadow,
                                         bool nightAndBlobFollowHipPosition) {
    if (performance == DevicePerformance::PerformanceLow) return;
    if (isDay && performance == DevicePerformance::PerformanceHigh) {
        SetShadowsForHighPerformance(generatedObjects);
        return;
    }
    // Keeps a second call from adding a second card.
    if (character.Find("Shadow")) return;

    // Null as well if the hierarchy has no root bone, and then the card stays where the character
    // puts it.
    SceneObject* skeleton =
        nightAndBlobFollowHipPosition ? boneHierarchy.GetRootBoneTransform() : nullptr;
    // At night without a night template, the blob card is used instead.
    if (!isDay && nightShadow) {
        AttachCard(character, *nightShadow, NightMesh(), skeleton);
    } else if (blobShadow) {
        AttachCard(character, *blobShadow, BlobMesh(), skeleton);
    } else {
        Engine::Log::Info("Can't find blob shadow");
    }
}

// How far the shadow of something this tall reaches along x or z, whichever is longer. The
// direction is scaled until its y equals the height: for height 2 and direction (0.6, -0.8, 0) the
// factor is -2.5, and the reach is 1.5.
float CharacterShadow::calculateLightDistance(float playerHeight, Vector3 lightDirection) {
    constexpr float kLevel = 1e-4f;
    // A nearly level light would mean dividing by almost zero and an endless shadow, so the reach
    // is given as 0.
    if (std::abs(lightDirection.y) < kLevel) return 0.0f;
    const Vector3 reach = glm::abs(lightDirection * (playerHeight / lightDirection.y));
    return std::max(reach.x, reach.z);
}

void CharacterShadow::SetShadowsForHighPerformance(
    const std::vector<SceneObject*>& generatedObjects) const {
    const bool hasLight =
        _mainDirectionalLight && _mainDirectionalLight->GetComponent<Engine::Light>();
    // Straight up gives a reach of 0, so without a light the bounds are not widened.
    const Vector3 direction = hasLight ? _mainDirectionalLight->Forward() : Engine::kUp;
    for (const SceneObject* object : generatedObjects) AddShadowToObject(*object, direction);
}

void CharacterShadow::AddShadowToObject(const SceneObject& object, Vector3 lightDirection) const {
    if (!_shadowMaterial) {
        Engine::Log::Info("No shadow material");
        return;
    }
    const float reach = calculateLightDistance(kPlayerHeight, lightDirection);
    for (auto* renderer : object.GetComponentsInChildren<Engine::Renderer>()) {
        if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer)) {
            Engine::Bounds bounds = skinned->LocalBounds();
            // The shadow falls outside the character's own box, and would vanish with it at the
            // edge of the screen. Bounds only grow: with a reach of 1.5, extents of (0.5, 1, 0.3)
            // become (0.5, 1.5, 1.5).
            bounds.extents = glm::max(bounds.extents, Vector3(0, reach, reach));
            skinned->SetLocalBounds(bounds);
        }
        // Added behind the existing materials, which stay in place. Each call adds it again, so a
        // renderer should pass through here once.
        renderer->Materials.push_back(_shadowMaterial);
    }
}

// Built on first use and then shared, so changing this mesh changes the card of each character
// that has it.
const std::shared_ptr<Engine::Mesh>& CharacterShadow::BlobMesh() {
    if (!_blobShadowMesh) {
        _blobShadowMesh = MeshPool::CreatePooledMesh();
        AddCard(*_blobShadowMesh, {});
    }
    return _blobShadowMesh;
}

const std::shared_ptr<Engine::Mesh>& CharacterShadow::NightMesh() {
    if (!_nightShadowMesh) {
        _nightShadowMesh = MeshPool::CreatePooledMesh();
        // The turns leave the origin, the middle of each card's lower edge, in place, so the four
        // cards fan out from one point.
        for (const float angle : kNightAngles)
            AddCard(*_nightShadowMesh, Engine::FromEuler(90, angle, 0));
    }
    return _nightShadowMesh;
}

// The hips are taken to be the first child of the root bone, which therefore needs at least one
// child.
Vector3 CharacterShadowHipPosition::HipPosition() const {
    return SkeletonRootBone->Children().at(0)->Position();
}

// The distance at the start is kept from then on. With the card at (1, 0, 1) and the hips at (1,
// 1, 1) the offset is (0, -1, 0), so hips at (3, 1, 1) put the card at (3, 0, 1).
void CharacterShadowHipPosition::OnStart() {
    _positionOffset = Object().Position() - HipPosition();
}

void CharacterShadowHipPosition::Update() {
    Object().SetPosition(HipPosition() + _positionOffset);
}

}  // namespace HockeyBase
