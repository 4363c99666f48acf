/*
 * Runs the fade as a routine on the source itself, one step a frame.
 */
#include "presentation/audio/fade_out.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace HockeyBase {
namespace {

Engine::Routine Fade(Engine::AudioSource* source, float duration) {
    const float startVolume = source->Volume;
    while (source->Volume > 0 && duration > 0) {
        // The share is taken from the starting volume, so the fall is linear: 0.8 over 2 seconds
        // loses 0.4 a second.
        source->Volume =
            std::max(0.0f, source->Volume - startVolume * Engine::Time::Delta() / duration);
        co_await Engine::WaitForEndOfFrame();
    }
    source->Stop();
    // Restored only after the stop, so the jump is not heard.
    source->Volume = startVolume;
}

}  // namespace

void FadeOut(Engine::AudioSource& source, float duration) {
    source.StartRoutine(Fade(&source, duration));
}

}  // namespace HockeyBase
