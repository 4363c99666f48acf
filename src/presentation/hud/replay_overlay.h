#pragma once

#include "presentation/hud/match_hud_panel.h"

namespace HockeyBase {

/// Marks the picture as a replay, and fades it in and out at each end.
class MatchHUDReplay : public MatchHUDPanel {
public:
    static constexpr float kFadeDuration = 0.15f;  ///< seconds of the replay

    ObjectRef FadeTransition;  ///< carries an image over the whole screen

    /// How covered the screen is, 0 to 1, at this time of a replay of this length.
    static float GetFadeValue(float playbackTime, float duration);

    void Show() override;

private:
    void OnSetup() override;
    void Update() override { SetFadeAlphaToReplayProgress(); }
    void OnApplicationPause(bool paused) override;
    void SetFadeAlphaToReplayProgress();
};

}  // namespace HockeyBase
