#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/teams/bench_figure.h"

namespace Engine {
class Mesh;
}

namespace HockeyBase {

/// Freezes a few poses of the animated figure that it is on into the rigid meshes that the
/// figures on a bench show.
class BenchPlayerBake : public BenchPoses {
public:
    std::vector<std::string> ClipNames;
    int SampleCount = 3;
    /// By sample, then by the figure's skinned renderers in the order of the tree.
    std::vector<std::vector<std::shared_ptr<Engine::Mesh>>> BakedMeshes;

    /// Bakes, and strips the figure of its renderers. Later calls do nothing.
    void Initialise() override;
    int PoseCount() const override { return SampleCount; }

    void OnDestroy() override { BakedMeshes.clear(); }

private:
    bool _baked = false;
};

}  // namespace HockeyBase
