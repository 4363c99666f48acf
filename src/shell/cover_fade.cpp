#include "shell/cover_fade.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/modifier.h"
#include "shell/loading.h"

namespace Shell {

ENGINE_TYPE(CoverFade, Engine::Component)
    .Field("Screen", &CoverFade::Screen, Engine::kRequired)
    .Field("Cover", &CoverFade::Cover, Engine::kRequired)
    .Field("Duration", &CoverFade::Duration);

namespace {

// The first frames of a new scene can be long; a fade that followed the clock through them would
// be over before it was seen.
constexpr float kLongestStep = 1.0f / 30;

}  // namespace

void CoverFade::OnCreate() {
    Cover->BlocksPointer = false;
    Cover->Object().SetActive(false);
    Screen->OnLoadingScreenShow.Add(this, &CoverFade::OnShow);
    Screen->OnLoadingScreenHide.Add(this, &CoverFade::OnHide);
}

void CoverFade::OnShow() {
    _fading.Stop();
    Cover->Object().SetActive(false);
    _isCovering = true;
}

void CoverFade::OnHide() {
    // A screen that was hidden already uncovers nothing.
    if (!std::exchange(_isCovering, false) || Duration <= 0) return;
    _fading = StartRoutine(FadeOut());
}

Engine::Routine CoverFade::FadeOut() {
    Cover->Object().SetActive(true);
    for (float left = Duration; left > 0;) {
        Cover->Alpha = left / Duration;
        co_await Engine::NextFrame();
        left -= std::min(Engine::Time::UnscaledDelta(), kLongestStep);
    }
    Cover->Object().SetActive(false);
}

}  // namespace Shell
