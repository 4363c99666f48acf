#pragma once

#include <memory>
#include <vector>

#include "engine/render/assets/texture.h"
#include "engine/scene/component.h"

namespace Shell {

inline constexpr const char* kFrontEndScene = "FrontEnd";

/// Counts the frames that its object's camera has drawn.
class PostRenderFrameCounter : public Engine::Component {
public:
    int FrameCount = 0;

    void ResetFrameCount() { FrameCount = 0; }

private:
    void OnCreate() override;
};

/// Stays up while the menu scene loads behind it, and goes once that has been drawn a few times.
class SplashScreen : public Engine::Component {
public:
    Engine::Ref<Shell::PostRenderFrameCounter> PostRenderFrameCounter;
    /// Of the menu scene, to be decoded on other threads meanwhile: those that its first picture
    /// would otherwise wait for.
    std::vector<std::shared_ptr<Engine::Texture>> PicturesAhead;

private:
    void OnCreate() override;
    void OnStart() override;
    Engine::Routine LeaveWhenCovered();
};

}  // namespace Shell
