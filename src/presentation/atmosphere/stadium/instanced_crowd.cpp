/*
 * Start and end markers are paired by index. OnStart turns each pair into a row of evenly spaced
 * figures, and Update hands the same stored matrices to one instanced draw each frame, so markers
 * moved later have no effect.
 */
#include "presentation/atmosphere/stadium/instanced_crowd.h"

#include "engine/core/type_table.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(CrowdTest, Engine::Component)
    .Field("mesh", &CrowdTest::mesh)
    .Field("material", &CrowdTest::material)
    .Field("StartPositions", &CrowdTest::StartPositions)
    .Field("EndPositions", &CrowdTest::EndPositions);

void CrowdTest::OnStart() {
    constexpr float kFigureScale = 0.35f;
    const std::size_t segments = std::min(StartPositions.size(), EndPositions.size());
    const auto span = [&](std::size_t i) {
        return EndPositions[i]->Position() - StartPositions[i]->Position();
    };
    float length = 0.0f;
    for (std::size_t i = 0; i < segments; ++i) length += Engine::Length(span(i));

    // One spacing serves all the lines: with a limit of 80, lines of 30 and 10 units give a step
    // of 0.5, hence 60 and 20 figures. Rounding down below keeps the total within the limit.
    const float step = length / Engine::Graphics::kMaxInstances;
    for (std::size_t i = 0; i < segments; ++i) {
        for (int n = 0; n < Engine::FloorToInt(Engine::Length(span(i)) / step); ++n) {
            const Engine::Vector3 place =
                StartPositions[i]->Position() + Engine::Normalized(span(i)) * (step * n);
            // Looking along -place turns every figure towards the world's origin.
            matrices.push_back(Engine::ComposeMatrix(place, Engine::LookRotation(-place),
                                                     Engine::Vector3(kFigureScale)));
        }
    }
}

void CrowdTest::Update() {
    if (mesh) Engine::Graphics::DrawMeshInstanced(mesh, material, matrices);
}

}  // namespace HockeyBase
