#pragma once

#include "engine/render/assets/mesh.h"
#include "engine/ui/drawing/graphic.h"

namespace HockeyBase {

/// Draws the particles of the system beside it as part of an interface, with its material's
/// picture. The system must move them in its own space.
class ParticleGraphic : public Engine::UI::Graphic {
public:
    bool Refresh(const Engine::UI::Box& rect) override;
    std::shared_ptr<Engine::Texture> Picture() const override;

private:
    Engine::Mesh _squares;
};

}  // namespace HockeyBase
