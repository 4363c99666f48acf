#pragma once

#include "engine/scene/component.h"

namespace Shell {

/// The screen that covers scene changes and the building of a match.
class Loading : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> LoadingText;
    int DelayFramesToHideMatchInitialisation = 0;

    Engine::Event<> OnLoadingScreenShow;
    /// Also when it was hidden already.
    Engine::Event<> OnLoadingScreenHide;

    void Show(bool loadingTextActive);
    /// A new match needs a few frames to settle before it can be shown.
    void Hide(bool withDelayToHideMatchInitialisation);
    void ShowLoadingScreen();
    void HideLoadingScreen();

private:
    Engine::Routine HideAfter(int delayFrameCount);
};

}  // namespace Shell
