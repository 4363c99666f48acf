#include "shell/startup/splash_screen.h"

#include "engine/content/resources.h"
#include "engine/core/type_table.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "shell/settings/language_choice.h"
#include "shell/startup/scores_sign_in.h"

namespace Scenes = Engine::Scenes;

namespace Shell {

ENGINE_TYPE(PostRenderFrameCounter, Engine::Component);
ENGINE_TYPE(SplashScreen, Engine::Component)
    .Field("PostRenderFrameCounter", &SplashScreen::PostRenderFrameCounter, Engine::kRequired)
    .Field("PicturesAhead", &SplashScreen::PicturesAhead);

void PostRenderFrameCounter::OnCreate() {
    if (auto* camera = Object().GetComponent<Engine::Camera>())
        camera->OnPostRender.Add(this, [this] { ++FrameCount; });
}

void SplashScreen::OnCreate() {
    LanguageChoice::Restore();
    // The menus need the whole team database, which takes longer to parse than all else, and
    // their own screens and texts, which the menu scene would otherwise parse one by one.
    Engine::Resources::ParseAhead({"club/database"});
    const std::string texts = "text/" + Engine::Localization::Language();
    Engine::Resources::ParseAhead({"club/screens", "club/player_search", "competitions", "economy",
                                   "online", "online_competitions", "shell", "text/en",
                                   texts == "text/en" ? std::string_view() : texts});
    // The menu players' parts and clips are the largest files that the menu scene reads.
    Engine::Resources::ReadModelsAhead({"figures/player_parts", "figures/skater_clips"});
    if (Engine::Graphics::HasDevice()) {
        for (const auto& picture : PicturesAhead) {
            if (picture) picture->Preload();
        }
    }
    SignInToScoresService();
}

void SplashScreen::OnStart() {
    // The menu scene must be the active one before its own components start.
    Scenes::OnLoaded().Add(this, [this](Engine::Scene& frontEnd, Engine::LoadMode) {
        Scenes::OnLoaded().Remove(this);
        Scenes::SetActive(frontEnd);
        StartRoutine(LeaveWhenCovered());
    });
    Scenes::Load(kFrontEndScene, Engine::LoadMode::Additive);
}

Engine::Routine SplashScreen::LeaveWhenCovered() {
    constexpr int kFramesToCover = 2;
    PostRenderFrameCounter->ResetFrameCount();
    co_await Engine::WaitUntil(
        [this] { return PostRenderFrameCounter->FrameCount > kFramesToCover; });
    Scenes::Unload(Object().GetScene()->Name());
}

}  // namespace Shell
