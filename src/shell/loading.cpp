/*
 * Shows and hides the loading screen's object, and stops the drawing behind it while it is up. The
 * cover set in ShowLoadingScreen is lifted by Hide, not by HideLoadingScreen.
 */
#include "shell/loading.h"

#include "engine/core/type_table.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace Shell {

ENGINE_TYPE(Loading, Engine::Component)
    .Field("LoadingText", &Loading::LoadingText)
    .Field("DelayFramesToHideMatchInitialisation", &Loading::DelayFramesToHideMatchInitialisation);

void Loading::Show(bool loadingTextActive) {
    if (LoadingText) LoadingText->SetActive(loadingTextActive);
    ShowLoadingScreen();
}

void Loading::Hide(bool withDelayToHideMatchInitialisation) {
    // Drawing starts again behind the screen, so that the slow first frames are not seen.
    Engine::Graphics::SetScreenCovered(false);
    // The delay needs a routine, which is started only on an active object; otherwise the screen
    // is hidden at once.
    if (withDelayToHideMatchInitialisation && Object().IsActiveInHierarchy()) {
        StartRoutine(HideAfter(DelayFramesToHideMatchInitialisation));
    } else {
        HideLoadingScreen();
    }
}

Engine::Routine Loading::HideAfter(int delayFrameCount) {
    // A count of zero hides the screen without waiting a frame.
    for (int frame = 0; frame < delayFrameCount; ++frame) co_await Engine::NextFrame();
    HideLoadingScreen();
}

void Loading::ShowLoadingScreen() {
    Object().SetActive(true);
    Engine::Graphics::SetScreenCovered(true);
    // Raised last, when the screen is up and the cover set.
    OnLoadingScreenShow();
}

void Loading::HideLoadingScreen() {
    Object().SetActive(false);
    OnLoadingScreenHide();
}

}  // namespace Shell
