#pragma once

#include "match/match_observer.h"

namespace WexmoorPackages::Analytics {
class GameplayRecorder;
}

namespace WexmoorGameControls {
class HumanGameControls;
}  // namespace WexmoorGameControls

namespace HockeyBase {

/// Feeds the gameplay recorder beside it: every frame the skaters on the ice and the puck under
/// names that stay the same ("HumanCenter", "AIGoalieOrExtra", "Puck"), and the start, pause,
/// resume and end of each recording as play starts and stops. Nothing to do with replays of goals.
class MatchReplayRecorder : public MatchObserver {
public:
    /// While the user has completed fewer matches than this, every stoppage ends the recording.
    int NumberMatchesSendAfterEachStoppage = 1;

private:
    template <class>
    friend struct TypeTable;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    void Listen(bool on);
    void Pause();
    void Resume();
    void Stop();
    void OnLeavePlay();

    Engine::Ref<WexmoorPackages::Analytics::GameplayRecorder> _recorder;
    Engine::Ref<WexmoorGameControls::HumanGameControls> _humanControls;
    bool _pauseRecordingBetweenStoppages = false;
    bool _stopRecordingOnStoppages = false;
    bool _stopRecordingOnPeriodEnd = false;
    bool _listening = false;
};
}  // namespace HockeyBase
