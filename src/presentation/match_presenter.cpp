/*
 * Directs the cameras of a match and carries out its requests for lights, cinematics and
 * transitions. OnCreate registers the presenter with the parent match, and OnStart hooks the
 * camera work to the match states: faceoff, play, goal and replay each bring their own camera
 * through the mixer. _followCamActive tells whether a follow camera is on screen, which decides if
 * a change of the user's choice blends now or waits for play. The lighting calls come in start and
 * end pairs, and stadium parts such as lights and glass may be absent.
 */
#include "presentation/match_presenter.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/timeline_player.h"
#include "match/match.h"
#include "match/match_generator.h"
#include "match/rink/goal.h"
#include "match/rink/puck.h"
#include "match/rink/stadium.h"
#include "match/states/goal_states.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "presentation/atmosphere/effects/glass_wobble.h"
#include "presentation/atmosphere/lighting/stadium_light_manager.h"
#include "presentation/atmosphere/lighting/stadium_realtime_lighting.h"
#include "presentation/atmosphere/markers/goal_spotlight.h"
#include "presentation/atmosphere/markers/player_spotlight.h"
#include "presentation/atmosphere/stadium/stadium_atmosphere.h"
#include "presentation/cameras/camera_faceoff.h"
#include "presentation/cameras/game_camera_mixer.h"
#include "presentation/cinematics/match_timelines.h"
#include "presentation/cinematics/timeline_control_celebration_goal.h"
#include "presentation/cinematics/timeline_control_intro.h"
#include "presentation/stadium_dressing.h"
#include "presentation/transition_canvas.h"

namespace HockeyBase {

ENGINE_TYPE(MatchPresenter, Engine::Component)
    .Field("MainFollowCamera", &MatchPresenter::MainFollowCamera, Engine::kRequired)
    .Field("ExtraFollowCamera1", &MatchPresenter::ExtraFollowCamera1, Engine::kRequired)
    .Field("ExtraFollowCamera2", &MatchPresenter::ExtraFollowCamera2, Engine::kRequired)
    .Field("FaceoffCamera", &MatchPresenter::FaceoffCamera, Engine::kRequired)
    .Field("FaceoffCloseupStartCamera", &MatchPresenter::FaceoffCloseupStartCamera,
           Engine::kRequired)
    .Field("FaceoffCloseupEndCamera", &MatchPresenter::FaceoffCloseupEndCamera, Engine::kRequired)
    .Field("GoalCamera", &MatchPresenter::GoalCamera, Engine::kRequired)
    .Field("FaceoffCloseupCurve", &MatchPresenter::FaceoffCloseupCurve)
    .Field("ReplayCameras", &MatchPresenter::ReplayCameras)
    .Field("Mixer", &MatchPresenter::Mixer, Engine::kRequired)
    .Field("TransitionCanvas", &MatchPresenter::_transitionCanvas, Engine::kRequired)
    .Field("CameraFollowSwitchTime", &MatchPresenter::CameraFollowSwitchTime)
    .Field("CameraFollowType", &MatchPresenter::CameraFollowType)
    .Method("NextFollowCamera", &MatchPresenter::NextFollowCamera)
    .Method("PreviousFollowCamera", &MatchPresenter::PreviousFollowCamera);

namespace {

// Must match the cases in CurrentFollowCamera, because CycleFollowCamera wraps around on it.
constexpr int kFollowTypeCount = 3;
constexpr float kGoalCameraBlendSeconds = 3.0f;

// Accepts null, so callers can pass on a missing spotlight. It is a template because players and
// goals have different spotlight types.
template <class Spotlight>
void Switch(Spotlight* spotlight, bool on) {
    if (!spotlight) return;
    if (on) {
        spotlight->Enable();
    } else {
        spotlight->Disable();
    }
}

}  // namespace

// Falls back to a search of the match's children, inactive ones included, when the registered
// presentation is not a MatchPresenter, as before OnCreate has run. The match must have such a
// child, since the result is dereferenced.
MatchPresenter& PresenterOf(const Match& match) {
    if (auto* presenter = dynamic_cast<MatchPresenter*>(&match.Presentation())) return *presenter;
    return *match.Object().GetComponentInChildren<MatchPresenter>(Engine::Inactive::Include);
}

void MatchPresenter::OnCreate() {
    _match = Object().GetComponentInParent<Match>();
    if (_match) _match->SetPresentation(this);
}

void MatchPresenter::OnDestroy() {
    _uiShowEvents.clear();
    // Withdraws only if this presenter is still the registered one, so that a successor is not
    // thrown out.
    if (_match && &_match->Presentation() == this) _match->SetPresentation(nullptr);
}

void MatchPresenter::SwitchPlayerSpotlights(bool on) {
    for (const Player* player : _match->StateManager->ActiveRinkPlayers())
        Switch(SpotlightOf(*player), on);
}

void MatchPresenter::DressStadium(const MatchGenerator& settings) {
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function.
    HockeyBase::DressStadium(*_match, settings, *this);
}

void MatchPresenter::FullLighting() {
    if (auto lighting = AtmosphereOf(*_match).realtimeLighting)
        lighting->SetCurrentLighting(lighting->FullLighting);
}

// Each stadium part is tested separately, so a stadium with only some of them still shows those.
void MatchPresenter::StartIntroLights() {
    const StadiumAtmosphere& stadium = AtmosphereOf(*_match);
    if (auto lighting = stadium.realtimeLighting)
        lighting->SetCurrentLighting(lighting->IntroLighting);
    if (stadium.stadiumLightManager) {
        // The light manager is given its match before the first show is played.
        stadium.stadiumLightManager->Setup(_match.Get());
        stadium.stadiumLightManager->PlayIntroLights();
    }
    if (stadium.iceUnderbox) stadium.iceUnderbox->SetActive(true);
    SwitchPlayerSpotlights(true);
}

// Undoes StartIntroLights, leaving the full lighting and the match lights on.
void MatchPresenter::EndIntroLights() {
    const StadiumAtmosphere& stadium = AtmosphereOf(*_match);
    FullLighting();
    if (stadium.stadiumLightManager) {
        // The running show is stopped first; the other way round, the stop would hit the match
        // lights just started.
        stadium.stadiumLightManager->StopLights();
        stadium.stadiumLightManager->PlayMatchLights();
    }
    if (stadium.iceUnderbox) stadium.iceUnderbox->SetActive(false);
    SwitchPlayerSpotlights(false);
}

// The scorer's and goal's spotlights and the goal lighting come on for either side; only the light
// show depends on who scored.
void MatchPresenter::StartGoalLights(Player& scorer, Goal& goal) {
    Switch(SpotlightOf(scorer), true);
    if (auto lighting = AtmosphereOf(*_match).realtimeLighting)
        lighting->SetCurrentLighting(lighting->GoalLighting);
    Switch(SpotlightOf(goal), true);
    // The show begins with the horn rather than with the celebration after it. The house lights
    // are in the home colours, and cheer only the home side.
    auto lights = AtmosphereOf(*_match).stadiumLightManager;
    if (lights && scorer.team->IsHome()) lights->PlayGoalLights();
}

void MatchPresenter::EndGoalLights() {
    FullLighting();
    // A goal celebration may have switched on the goal's show lights.
    if (auto lights = AtmosphereOf(*_match).stadiumLightManager) {
        lights->StopLights();
        lights->PlayMatchLights();
    }
    // This call is not told who scored or where, so it switches off the spotlights of all active
    // rink players and of the goals at both ends.
    SwitchPlayerSpotlights(false);
    for (const TeamObjectCollection& end : _match->GetStadium()->teamObjects)
        Switch(SpotlightOf(*end.goal), false);
}

void MatchPresenter::ShakeGlass(Engine::Vector3 point, Engine::Vector3 velocityChange) {
    if (GlassWobble* glass = AtmosphereOf(*_match).glassWobble)
        glass->SetImpact(point, velocityChange);
}

// Unlike the lights, the timelines are not optional here: the stadium must have them, with an
// intro.
TimelineControlIntro& MatchPresenter::Intro() const {
    return *AtmosphereOf(*_match).matchTimelines->Intro;
}

void MatchPresenter::PlayIntro() {
    Intro().Play();
}

bool MatchPresenter::IntroPlaying() const {
    return Intro().Playing();
}

void MatchPresenter::SkipIntro() {
    Intro().SkipNext();
}

void MatchPresenter::PlayGoalCelebration() {
    AtmosphereOf(*_match).matchTimelines->RandomCelebrationGoal()->Play();
}

// Returns the length of the cinematic alone, in the timeline's own measure; time spent in the
// transition before it starts is not included.
float MatchPresenter::PlayWinnersCelebration(Team& winner, bool behindTransition) {
    const Engine::Ref cinematic =
        AtmosphereOf(*_match).matchTimelines->GetRandomCelebrationMatch(true);
    // The team is set before either way of starting, so the cinematic knows it when it plays.
    cinematic->SetCelebratingTeam(&winner);
    if (behindTransition) {
        // The lambda copies the reference, because it may run after this method has returned.
        _transitionCanvas->DoTransition([cinematic] { cinematic->Play(); });
    } else {
        cinematic->Play();
    }
    return static_cast<float>(cinematic->Timeline()->Duration());
}

bool MatchPresenter::TransitionActive() const {
    return _transitionCanvas->TransitionActive();
}

void MatchPresenter::DoTransition(std::function<void()> covered) {
    _transitionCanvas->DoTransition(std::move(covered));
}

void MatchPresenter::OnStart() {
    MatchStateManager& states = *_match->StateManager;
    states.State(kInPlayState).OnEnterState.Add(this, &MatchPresenter::OnInPlay);
    states.State(kPrepareFaceoffState).OnEnterState.Add(this, [this] { CutTo(FaceoffCamera); });
    states.State(kFaceoffState).OnEnterState.Add(this, &MatchPresenter::OnFaceoff);
    states.State(kStopPlayGoalState).OnEnterState.Add(this, &MatchPresenter::OnGoal);

    MatchStateReplay& replay = *states.StateMachine.GetState<MatchStateReplay>(kReplayState);
    replay.OnEnterState.Add(this, [this] {
        // While cycling, each entry into the replay state moves on to the next suitable camera.
        if (_replayCycleCameras) ShowNextReplayCamera();
    });
    // The user's choice lasts for one replay; leaving the state restores cycling for the next.
    replay.OnExitState.Add(this, [this] { _replayCycleCameras = true; });
    // Once the user has chosen a camera, the replay loops on that one.
    replay.OnSwitchCameraRequested.Add(this, [this] {
        ShowNextReplayCamera();
        _replayCycleCameras = false;
    });
}

GameCamera* MatchPresenter::CurrentFollowCamera() const {
    switch (CameraFollowType) {
        case FollowType::Medium: return MainFollowCamera;
        case FollowType::Low: return ExtraFollowCamera1;
        case FollowType::High: return ExtraFollowCamera2;
    }
    // Reached for a value outside the three cases; the main camera keeps the caller supplied.
    Engine::Log::Error("CameraFollowType not found!");
    return MainFollowCamera;
}

void MatchPresenter::SetFollowCamera(FollowType type) {
    // The exchange stores the new type even when no blend follows, so OnInPlay picks it up later.
    // Choosing the current type again does nothing.
    if (std::exchange(CameraFollowType, type) == type || !_followCamActive) return;
    Mixer->LinearBlendToCamera(CurrentFollowCamera(), CameraFollowSwitchTime, true);
}

void MatchPresenter::ResetFollowCamera() {
    if (GameCamera* camera = CurrentFollowCamera()) camera->ForceReset();
}

void MatchPresenter::CycleFollowCamera(int step) {
    const int current = static_cast<int>(CameraFollowType);
    // An unknown value is left alone rather than wrapped into a valid one.
    if (current < 0 || current >= kFollowTypeCount) return;
    // Adding the count keeps the remainder from going negative: stepping back from 0 gives (0 - 1
    // + 3) % 3, which is 2.
    SetFollowCamera(
        static_cast<FollowType>((current + step + kFollowTypeCount) % kFollowTypeCount));
}

// Clears the flag for whatever camera it shows, so a caller that cuts to a follow camera must set
// it afterwards, as OnInPlay does.
void MatchPresenter::CutTo(GameCamera* camera) {
    Mixer->CutToCamera(camera);
    _followCamActive = false;
}

void MatchPresenter::OnInPlay() {
    CutTo(CurrentFollowCamera());
    _followCamActive = true;
}

// The cut puts the start camera up so that the blend to the end camera begins there. With the
// default curve the move takes 0.4 seconds.
void MatchPresenter::OnFaceoff() {
    CutTo(FaceoffCloseupStartCamera);
    Mixer->BlendToCamera(FaceoffCloseupEndCamera, FaceoffCloseupCurve, false);
}

void MatchPresenter::OnGoal() {
    // While the faceoff camera is still active there is no goal shot, and the replay point and
    // index keep their earlier values.
    if (FaceoffCamera->Object().IsActiveSelf()) return;
    // Taken now, because the puck may have moved by the time the replay cameras are judged against
    // this point.
    _replayInterestPoint = _match->GetPuck()->Position();
    // Makes the search start at the first camera, since (-1 + 1) % count is 0.
    _replayIndex = -1;
    Mixer->EaseInOutBlendToCamera(GoalCamera, kGoalCameraBlendSeconds, true);
    // The blend does not go through CutTo, so the flag is cleared by hand; otherwise
    // SetFollowCamera would blend away from the goal.
    _followCamActive = false;
}

// Tries every camera once, starting after the last one shown and ending with that one: with four
// cameras and index 2 the order is 3, 0, 1, 2. If none suits, the picture and the index stay as
// they are. An empty list skips the loop, so there is no division by zero.
void MatchPresenter::ShowNextReplayCamera() {
    const int count = std::ssize(ReplayCameras);
    for (int step = 1; step <= count; ++step) {
        const int index = (_replayIndex + step) % count;
        GameCamera* camera = ReplayCameras[index];
        if (!camera || !camera->IsSuitableReplayCamera(_replayInterestPoint)) continue;
        _replayIndex = index;
        CutTo(camera);
        return;
    }
}

}  // namespace HockeyBase
