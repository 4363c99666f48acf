#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "match/match_presentation.h"
#include "shell/settings/camera_follow_type.h"

namespace HockeyBase {

class CameraFaceoff;
class GameCamera;
class GameCameraMixer;
class Match;
class TimelineControlIntro;
class TransitionCanvas;

using MatchUIEvent = Engine::Event<Match*>;

/// The match's camera director, and what answers the match's stage directions: the stadium's
/// dressing, lights and cinematics, the spotlights of players and goals where the stadium has
/// them, and the wipe. It also holds the named events by which cinematics show and hide the panels
/// of the display.
class MatchPresenter : public Engine::Component, public MatchPresentation {
public:
    using FollowType = Shell::CameraFollowType;

    Engine::Ref<GameCamera> MainFollowCamera;    ///< medium
    Engine::Ref<GameCamera> ExtraFollowCamera1;  ///< low
    Engine::Ref<GameCamera> ExtraFollowCamera2;  ///< high
    Engine::Ref<CameraFaceoff> FaceoffCamera;
    Engine::Ref<CameraFaceoff> FaceoffCloseupStartCamera;
    Engine::Ref<CameraFaceoff> FaceoffCloseupEndCamera;
    Engine::Ref<GameCamera> GoalCamera;
    Engine::Curve FaceoffCloseupCurve = Engine::Curve::Linear(0, 0, 0.4f, 1);  ///< by seconds
    std::vector<Engine::Ref<GameCamera>> ReplayCameras;
    Engine::Ref<GameCameraMixer> Mixer;
    float CameraFollowSwitchTime = 0.35f;  ///< real seconds
    FollowType CameraFollowType = FollowType::Medium;

    Match* GetMatch() const { return _match; }
    TransitionCanvas* GetTransitionCanvas() const { return _transitionCanvas; }

    GameCamera* CurrentFollowCamera() const;
    /// Blends to it if a follow camera is on screen; otherwise it is used when play next starts.
    void SetFollowCamera(FollowType type);
    void NextFollowCamera() { CycleFollowCamera(1); }
    void PreviousFollowCamera() { CycleFollowCamera(-1); }

    MatchUIEvent& GetShowEvent(const std::string& eventName) { return _uiShowEvents[eventName]; }
    MatchUIEvent& GetHideEvent(const std::string& eventName) { return _uiHideEvents[eventName]; }

    void DressStadium(const MatchGenerator& settings) override;
    void FullLighting() override;
    void StartIntroLights() override;
    void EndIntroLights() override;
    void StartGoalLights(Player& scorer, Goal& goal) override;
    void EndGoalLights() override;
    void ShakeGlass(Engine::Vector3 point, Engine::Vector3 velocityChange) override;
    void ResetFollowCamera() override;
    void PlayIntro() override;
    bool IntroPlaying() const override;
    void SkipIntro() override;
    void PlayGoalCelebration() override;
    float PlayWinnersCelebration(Team& winner, bool behindTransition) override;
    bool TransitionActive() const override;
    void DoTransition(std::function<void()> covered) override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    template <class>
    friend struct TypeTable;

    TimelineControlIntro& Intro() const;
    void SwitchPlayerSpotlights(bool on);
    void CycleFollowCamera(int step);
    void CutTo(GameCamera* camera);
    void OnInPlay();
    void OnFaceoff();
    void OnGoal();
    void ShowNextReplayCamera();

    Engine::Ref<TransitionCanvas> _transitionCanvas;
    Engine::Ref<Match> _match;
    Engine::Vector3 _replayInterestPoint;
    int _replayIndex = -1;
    bool _replayCycleCameras = true;
    std::map<std::string, MatchUIEvent> _uiShowEvents, _uiHideEvents;
    bool _followCamActive = false;
};

/// The presenter of the match: a child of it.
MatchPresenter& PresenterOf(const Match& match);

}  // namespace HockeyBase
