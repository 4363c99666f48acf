/*
 * Drives a full-screen image whose alpha follows the replay's playback time. The panel shows on
 * entering the replay state, recomputes the alpha every update and hides on exit.
 */
#include "presentation/hud/replay_overlay.h"

#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"
#include "match/match.h"
#include "match/recorder_manager.h"
#include "match/states/match_state_base.h"
#include "match/states/match_state_paths.h"

namespace HockeyBase {

ENGINE_TYPE(MatchHUDReplay, MatchHUDPanel)
    .Field("FadeTransition", &MatchHUDReplay::FadeTransition, Engine::kRequired);

// With a duration of 10, time 0 gives 1, 0.075 gives 0.5, 5 gives 0, 9.925 gives 0.5 and 10 gives
// 1. Between the two fades the second formula is negative and clamps to 0.
float MatchHUDReplay::GetFadeValue(float playbackTime, float duration) {
    if (playbackTime < kFadeDuration) return 1.0f - Engine::Clamp01(playbackTime / kFadeDuration);
    return Engine::Clamp01((playbackTime - duration + kFadeDuration) / kFadeDuration);
}

void MatchHUDReplay::OnSetup() {
    MatchStateBase& replay = State(kReplayState);
    replay.OnEnterState.Add(this, &MatchHUDReplay::Show);
    replay.OnExitState.Add(this, &MatchHUDReplay::Hide);
}

void MatchHUDReplay::Show() {
    MatchHUDPanel::Show();
    FadeTransition->SetActive(true);
    // Set at once, so the image does not appear with the alpha left by an earlier replay.
    SetFadeAlphaToReplayProgress();
}

void MatchHUDReplay::SetFadeAlphaToReplayProgress() {
    if (!_match) return;
    const RecorderManager& recorder = *_match->GetRecorderManager();
    FadeTransition->GetComponent<Engine::UI::Image>()->Color.a =
        GetFadeValue(recorder.PlaybackTime(), recorder.Duration());
}

void MatchHUDReplay::OnApplicationPause(bool paused) {
    if (paused && _match) _match->OnPauseRequest();
}

}  // namespace HockeyBase
