#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace HockeyBase {

/// Shows a side's regular bench as always full, in two combined meshes. It is the cheapest way to
/// dress a bench that has no figures of its own; add it beside the `Team`.
class TeamBenched : public Engine::Component {
public:
    /// A seated model that is posed anew for each seat. Its meshes share one parent.
    struct Sitter {
        Engine::Ref<Engine::Animator> Animation;
        std::string Clip;
        Engine::Ref<Engine::SkinnedMeshRenderer> BodyMesh, HeadMesh, ExtrasMesh;
    };

    Engine::Ref<Engine::MeshRenderer> RendererHead, RendererBody;
    Sitter Skater;
    Sitter Goalie;  ///< takes the last seat

    void OnStart() override;
};

}  // namespace HockeyBase
