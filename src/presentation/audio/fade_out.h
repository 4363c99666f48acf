#pragma once

namespace Engine {
class AudioSource;
}

namespace HockeyBase {

/// Turns it down over `duration` seconds of game time, stops it, and gives it its volume back.
void FadeOut(Engine::AudioSource& source, float duration);

}  // namespace HockeyBase
