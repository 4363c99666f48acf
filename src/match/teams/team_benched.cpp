/*
 * Fills a team's regular bench with still figures when the match starts. Two seated models, a
 * skater and a goalie, are posed and baked seat by seat, and the results are combined into one
 * body mesh and one head mesh. The models are hidden afterwards.
 */
#include "match/teams/team_benched.h"

#include <deque>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "match/rink/stadium.h"
#include "match/teams/bench.h"
#include "match/teams/team.h"

namespace HockeyBase {
namespace {

// Collects baked parts and joins them into one mesh with one material, which is why extras wear
// the body's material.
class FrozenPoses {
public:
    void Add(const Engine::SkinnedMeshRenderer* part, const Engine::Matrix4& placement) {
        // A model may lack a part, such as the extras.
        if (!part) return;
        part->BakeMesh(_meshes.emplace_back());
        _parts.push_back({&_meshes.back(), placement});
    }

    void ShowOn(Engine::MeshRenderer& renderer, const Engine::Renderer& dressedLike) const {
        renderer.SharedMesh = std::make_shared<Engine::Mesh>();
        renderer.SharedMesh->Combine(_parts);
        renderer.SetSharedMaterial(dressedLike.SharedMaterial());
    }

private:
    // A deque, because `_parts` points at its elements. Appending to a vector could move them and
    // leave those pointers dangling.
    std::deque<Engine::Mesh> _meshes;
    std::vector<Engine::Mesh::Part> _parts;
};

}  // namespace

ENGINE_TYPE(TeamBenched::Sitter)
    .Field("Animation", &TeamBenched::Sitter::Animation)
    .Field("Clip", &TeamBenched::Sitter::Clip)
    .Field("BodyMesh", &TeamBenched::Sitter::BodyMesh)
    .Field("HeadMesh", &TeamBenched::Sitter::HeadMesh)
    .Field("ExtrasMesh", &TeamBenched::Sitter::ExtrasMesh);

ENGINE_TYPE(TeamBenched, Engine::Component)
    .Field("RendererHead", &TeamBenched::RendererHead, Engine::kRequired)
    .Field("RendererBody", &TeamBenched::RendererBody, Engine::kRequired)
    .Field("Skater", &TeamBenched::Skater)
    .Field("Goalie", &TeamBenched::Goalie);

void TeamBenched::OnStart() {
    const Bench& bench = *Object().GetComponent<Team>()->PermanentTeamObjects().regularBench;
    FrozenPoses bodies, heads;
    for (int seat = 0; seat < bench.seatCount; ++seat) {
        // With eight seats, 0 to 6 are skaters and 7 is the goalie.
        const Sitter& sitter = seat == bench.seatCount - 1 ? Goalie : Skater;
        // A random moment of the clip makes neighbours sit differently. It must come before the
        // baking, which captures the pose of that moment.
        sitter.Animation->SampleClip(
            sitter.Clip, Engine::Random::Range(0.0f, sitter.Animation->ClipLength(sitter.Clip)));
        const auto placement = Engine::ComposeMatrix(bench.GetPlayerBenchPosition(seat),
                                                     bench.Object().Rotation(), Engine::Vector3(1));
        bodies.Add(sitter.BodyMesh, placement);
        bodies.Add(sitter.ExtrasMesh, placement);
        heads.Add(sitter.HeadMesh, placement);
    }
    bodies.ShowOn(*RendererBody, *Skater.BodyMesh);
    heads.ShowOn(*RendererHead, *Skater.HeadMesh);
    // Comes last, after the final pose is baked; switching off the common parent hides all parts
    // of a model.
    for (const Sitter* sitter : {&Skater, &Goalie})
        sitter->BodyMesh->Object().Parent()->SetActive(false);
}

}  // namespace HockeyBase
