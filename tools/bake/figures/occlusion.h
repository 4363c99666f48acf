#pragma once

#include <vector>

#include "engine/content/formats/model_file.h"

namespace Bake::Figures {

/// Says how much of the surroundings a figure hides from a point on itself. Each triangle counts
/// as a small disc, which is crude, smooth and quick.
class Occlusion {
public:
    void AddBlocker(const Engine::ModelMesh& mesh);
    /// Darkens the mesh's vertex colours in creases and hollows.
    void Shade(Engine::ModelMesh& mesh) const;

private:
    struct Disc {
        glm::vec3 Center;
        glm::vec3 Normal;
        float Area;
    };

    float HiddenShare(glm::vec3 position, glm::vec3 normal) const;

    std::vector<Disc> _discs;
};

}  // namespace Bake::Figures
