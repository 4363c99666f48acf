#include "match/stadium_setup.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "match/match_generator.h"
#include "match/rink/goal.h"
#include "match/rink/goal_puck_collider.h"
#include "match/rink/rink_out_of_bounds.h"
#include "match/rink/stadium.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/offside_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/states/staging.h"
#include "match/teams/bench.h"
#include "match/teams/team.h"
#include "presentation/atmosphere/effects/ice.h"
#include "presentation/atmosphere/lighting/flare_billboards.h"
#include "presentation/atmosphere/lighting/stadium_realtime_lighting.h"
#include "presentation/atmosphere/stadium/crowd.h"
#include "presentation/atmosphere/stadium/stadium_retexturing.h"
#include "presentation/atmosphere/stadium/texture_frame_animation.h"
#include "presentation/cameras/game_camera_mixer.h"
#include "presentation/characters/kits/kit_data.h"
#include "presentation/cinematics/match_timelines.h"
#include "presentation/cinematics/timeline_control_celebration_goal.h"
#include "presentation/cinematics/timeline_control_intro.h"
#include "presentation/match_presenter.h"
#include "presentation/replay/recorder_manager.h"

namespace HockeyBase {
namespace {

void WireGoal(Match& match, Goal* goal) {
    MatchStateManager& manager = *match.StateManager;
    TimeKeeping& clock = *manager.timeKeeping;
    goal->TurnOnGreenLight(false);
    goal->TurnOnRedLight(false);
    goal->GetGoalPuckCollider()->SetMatch(&match);

    clock.onStartTimer.Add(goal, &Goal::OnStartTimer);
    clock.onStopTimer.Add(goal, &Goal::OnStopTimer);
    clock.onStartPeriod.Add(goal, &Goal::OnPeriodStart);
    clock.onStartPeriod.Add(goal, [goal] { goal->TurnOnGreenLight(false); });
    clock.onEndPeriod.Add(goal, [goal] { goal->TurnOnGreenLight(true); });
    manager.onResetRink.Add(goal, [goal] { goal->TurnOnRedLight(false); });

    // Either of the first two may stop play, and the puck is then no goal.
    goal->onPuckEnteredGoal.Add(manager.sinBinKeeping.Get(), &SinBinKeeping::OnPuckEnteredGoal);
    goal->onPuckEnteredGoal.Add(manager.offsideKeeping.Get(), &OffsideKeeping::OnPuckEnteredGoal);
    goal->onPuckEnteredGoal.Add(manager.goalKeeping.Get(), &GoalKeeping::OnPuckEnteredGoal);
}

/// A replay cannot show players coming and going, so it starts afresh when the benches change.
void RestartRecording(Match& match) {
    // But a straggler who sits down after a goal must not wipe the record of it.
    if (!match.StateManager->timeKeeping->inPlay) return;
    match.GetRecorderManager()->SetRecordMode(Mode::Record);
    match.GetRecorderManager()->ResetRecording();
}

void DressBoards(TextureFrameAnimation& boards, const TeamData& home) {
    boards.ShowVertical = home.Flag != TeamData::FlagType::None;
    boards.VerticalIsUsa = home.Flag == TeamData::FlagType::USA;
    if (const auto kit = home.HomeKit()) boards.SetPrimaryColour(kit->PrimaryVividColour());
}

void ChooseJumbotron(const Stadium& stadium, const Team& home, std::optional<int> usersChoice) {
    const int count = static_cast<int>(stadium.jumbotrons.size());
    for (int index = 0; index < count; ++index) {
        stadium.jumbotrons[index]->SetActive(
            index == (home.humanControl ? usersChoice : home.teamData->CentreConsole % count));
    }
}

void HandOverCamera(const Stadium& stadium, MatchPresenter& presenter) {
    Engine::Camera* camera = stadium.camera ? stadium.camera.Get() : Engine::Camera::Main();
    presenter.Mixer->Camera = camera;
    if (camera) camera->Object().SetActive(true);
    for (LightFlareCollectionFaceCamera* flares : stadium.lightFlareCollections)
        flares->camera = camera;
}

}  // namespace

void WireStadium(Match& match) {
    const Stadium& stadium = *match.GetStadium();
    for (const TeamObjectCollection& end : stadium.teamObjects) {
        WireGoal(match, end.goal);
        end.regularBench->OnChanged.Add(&match, [&match] { RestartRecording(match); });
    }
    match.StateManager->onResetRink.Add(&match, [&match] { Staging::FullLighting(match); });
    for (RinkOutOfBounds* volume : stadium.rinkOutOfBoundsObjects)
        volume->matchStateManager = match.StateManager;
}

void DressStadium(Match& match, const MatchGenerator& settings) {
    const Stadium& stadium = *match.GetStadium();
    if (stadium.crowd) stadium.crowd->SetMatch(&match);
    if (stadium.stadiumRetexturing) stadium.stadiumRetexturing->PerformRetexture(&match);
    if (stadium.realtimeLighting) stadium.realtimeLighting->Initialise(&match);
    if (stadium.stadiumAnimatedBoards)
        DressBoards(*stadium.stadiumAnimatedBoards, *match.HomeTeam()->teamData);
    ChooseJumbotron(stadium, *match.HomeTeam(), settings.JumbotronModelIndex);
    HandOverCamera(stadium, *match.Presenter);

    const MatchTimelines& timelines = *stadium.matchTimelines;
    timelines.Intro->Setup(&match, settings.OverrideIntroPlayable);
    for (const auto* celebrations :
         {&timelines.PostGoalCelebrations, &timelines.PostMatchCelebrations}) {
        for (TimelineControlCelebrationGoal* celebration : *celebrations)
            celebration->Setup(&match);
    }
    if (stadium.ice) stadium.ice->SetMatch(&match);
}

}  // namespace HockeyBase
