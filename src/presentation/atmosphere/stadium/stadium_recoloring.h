#pragma once

#include "presentation/atmosphere/renderer_list.h"

namespace HockeyBase {

/// Paints the stadium's accents in the home team's colours.
class StadiumRecoloring : public Engine::Component {
public:
    /// Each list shares a copy of its first renderer's material.
    RendererList PrimaryRecolorRenderers;
    RendererList SecondaryRecolorRenderers;

    void SetColorsOnRecolorRenderers(Engine::Color primaryColor, Engine::Color secondaryColor);
};

}  // namespace HockeyBase
