#pragma once

#include "engine/scene/component.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Shell {

class Loading;

/// Fades a copy of the loading screen's cover out where the screen was, the moment it is hidden,
/// so that what it covered fades up instead of cutting in. The screen itself is gone at once, as
/// everything that waits for it expects; the copy neither blocks the pointer nor delays anything.
class CoverFade : public Engine::Component {
public:
    Engine::Ref<Loading> Screen;
    Engine::Ref<Engine::UI::CanvasGroup> Cover;  ///< inactive while nothing fades
    float Duration = 0.2f;                       ///< seconds of unscaled time

private:
    void OnCreate() override;
    void OnShow();
    void OnHide();
    Engine::Routine FadeOut();

    Engine::RoutineHandle _fading;
    bool _isCovering = false;
};

}  // namespace Shell
