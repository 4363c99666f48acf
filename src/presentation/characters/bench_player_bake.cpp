/*
 * Samples an animated figure at a few moments and stores each moment as a set of plain meshes.
 * Initialise does it all in one go: it poses the animator, copies the skinned meshes, then removes
 * what only the baking needed.
 */
#include "presentation/characters/bench_player_bake.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(BenchPlayerBake, BenchPoses)
    .Field("ClipNames", &BenchPlayerBake::ClipNames)
    .Field("SampleCount", &BenchPlayerBake::SampleCount);

void BenchPlayerBake::Initialise() {
    constexpr float kFrameRate = 30.0f;
    constexpr int kStartFrames = 1024;
    if (_baked) return;

    const Engine::Ref<Engine::Animator> animator = Object().GetComponent<Engine::Animator>();
    const auto renderers =
        Object().GetComponentsInChildren<Engine::SkinnedMeshRenderer>(Engine::Inactive::Include);
    const int start = Engine::Random::Range(0, kStartFrames);
    for (int sample = 0; sample < SampleCount; ++sample) {
        const std::string& clip =
            ClipNames.at(Engine::Random::Range(0, static_cast<int>(ClipNames.size())));
        // At least one frame, since the count is the divisor below.
        const int frames = std::max(Engine::RoundToInt(animator->ClipLength(clip) * kFrameRate), 1);
        // Frames wrap within the clip. With a start of 100 and a clip of 2 seconds, which is 60
        // frames, the first sample is frame 40, at 1.33 seconds.
        animator->SampleClip(clip, static_cast<float>((start + sample) % frames) / kFrameRate);
        auto& meshes = BakedMeshes.emplace_back();
        for (const auto* renderer : renderers)
            renderer->BakeMesh(*meshes.emplace_back(std::make_shared<Engine::Mesh>()));
    }
    animator->SetEnabled(false);
    // A second bake would have no renderers left to copy, which is why _baked guards the top.
    for (auto* renderer : renderers) Engine::Destroy(renderer);
    _baked = true;
}

}  // namespace HockeyBase
