#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace HockeyBase {

class BoneHierarchy;

/// Gives built characters the ground shadow that suits the device: their own meshes flattened
/// along the light, one soft card, or at night a fan of four cards.
class CharacterShadow {
public:
    enum class DevicePerformance { PerformanceHigh, PerformanceMedium, PerformanceLow };

    CharacterShadow();

    /// The two templates carry a `MeshRenderer`, whose mesh is supplied here.
    void AddCharacterShadow(Engine::SceneObject& character,
                            const std::vector<Engine::SceneObject*>& generatedObjects,
                            const BoneHierarchy& boneHierarchy, DevicePerformance performance,
                            bool isDay, const Engine::SceneObject* blobShadow,
                            const Engine::SceneObject* nightShadow,
                            bool nightAndBlobFollowHipPosition);

    /// How far along x or z the shadow of something that tall reaches; 0 under a level light.
    static float calculateLightDistance(float playerHeight, Engine::Vector3 lightDirection);

private:
    void SetShadowsForHighPerformance(
        const std::vector<Engine::SceneObject*>& generatedObjects) const;
    void AddShadowToObject(const Engine::SceneObject& object, Engine::Vector3 lightDirection) const;
    const std::shared_ptr<Engine::Mesh>& BlobMesh();
    const std::shared_ptr<Engine::Mesh>& NightMesh();

    std::shared_ptr<Engine::Material> _shadowMaterial;
    Engine::Ref<Engine::SceneObject> _mainDirectionalLight;
    std::shared_ptr<Engine::Mesh> _blobShadowMesh;
    std::shared_ptr<Engine::Mesh> _nightShadowMesh;
};

/// Keeps a shadow card under the hips, which are the first child of the skeleton's root.
class CharacterShadowHipPosition : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> SkeletonRootBone;

    void OnStart() override;
    void Update() override;

private:
    Engine::Vector3 HipPosition() const;

    Engine::Vector3 _positionOffset;
};

}  // namespace HockeyBase
