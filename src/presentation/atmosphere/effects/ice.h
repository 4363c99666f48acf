#pragma once

#include "presentation/atmosphere/renderer_list.h"

namespace HockeyBase {

class Match;

/// The ice, which dulls and scratches as each period runs.
class Ice : public Engine::Component {
public:
    RendererList IceRenderers;
    Engine::Color CleanTint = Engine::kWhite;
    Engine::Color DirtyTint = Engine::kWhite;
    bool TintOverride = false;  ///< set by the stadium's lighting
    Engine::Color TintOverrideColor = Engine::kWhite;
    float CleanScratches = 0.0f;
    float DirtyScratches = 1.0f;

    void SetMatch(Match* match);

private:
    void Update() override;
    float PeriodFraction() const;

    Engine::Ref<Match> _match;
    Engine::PropertyBlock _propertyBlock;
};

}  // namespace HockeyBase
