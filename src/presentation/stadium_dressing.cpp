/*
 * Sets up the stadium's parts for one match: crowd, textures, lighting, boards, jumbotron, camera,
 * cinematics and ice. DressStadium runs the steps in order and takes the looks from the home
 * team's data. Parts that it tests for null may be absent from a stadium; the home team with its
 * data, the stadium itself, the timelines and their intro must exist before the call.
 */
#include "presentation/stadium_dressing.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/match_generator.h"
#include "match/rink/stadium.h"
#include "match/teams/kit_data.h"
#include "match/teams/team.h"
#include "match/teams/team_data.h"
#include "presentation/atmosphere/effects/ice.h"
#include "presentation/atmosphere/lighting/flare_billboards.h"
#include "presentation/atmosphere/lighting/stadium_realtime_lighting.h"
#include "presentation/atmosphere/stadium/crowd.h"
#include "presentation/atmosphere/stadium/stadium_atmosphere.h"
#include "presentation/atmosphere/stadium/stadium_retexturing.h"
#include "presentation/atmosphere/stadium/texture_frame_animation.h"
#include "presentation/cameras/game_camera_mixer.h"
#include "presentation/cinematics/match_timelines.h"
#include "presentation/cinematics/timeline_control_celebration_goal.h"
#include "presentation/cinematics/timeline_control_intro.h"
#include "presentation/match_presenter.h"

namespace HockeyBase {
namespace {

void DressBoards(TextureFrameAnimation& boards, const TeamData& home) {
    boards.ShowVertical = home.Flag != TeamData::FlagType::None;
    boards.VerticalIsUsa = home.Flag == TeamData::FlagType::USA;
    // Without a home kit the boards keep the colour they had.
    if (const auto kit = home.HomeKit()) boards.SetPrimaryColour(kit->PrimaryVividColour());
}

// Leaves at most one jumbotron active by setting each of them, so it can be called again with
// another choice.
void ChooseJumbotron(const StadiumAtmosphere& stadium, const Team& home,
                     std::optional<int> usersChoice) {
    const int count = static_cast<int>(stadium.jumbotrons.size());
    for (int index = 0; index < count; ++index) {
        // The team's number wraps round the count: 6 with 4 jumbotrons shows index 2. The user's
        // choice isn't wrapped, so an empty one, or one beyond the count, matches no index and
        // turns them all off. With no jumbotrons the loop doesn't run, and nothing is divided by
        // zero.
        stadium.jumbotrons[index]->SetActive(
            index == (home.humanControl ? usersChoice : home.teamData->CentreConsole % count));
    }
}

void HandOverCamera(const Stadium& stadium, const StadiumAtmosphere& atmosphere,
                    MatchPresenter& presenter) {
    // The stadium's own camera comes before the main one. If there is neither, the mixer and the
    // flares are given null.
    Engine::Camera* camera = stadium.camera ? stadium.camera.Get() : Engine::Camera::Main();
    presenter.Mixer->Camera = camera;
    if (camera) camera->Object().SetActive(true);
    for (LightFlareCollectionFaceCamera* flares : atmosphere.lightFlareCollections)
        flares->camera = camera;
}

}  // namespace

void DressStadium(Match& match, const MatchGenerator& settings, MatchPresenter& presenter) {
    const StadiumAtmosphere& stadium = AtmosphereOf(match);
    if (stadium.crowd) stadium.crowd->SetMatch(&match);
    if (stadium.stadiumRetexturing) stadium.stadiumRetexturing->PerformRetexture(&match);
    if (stadium.realtimeLighting) stadium.realtimeLighting->Initialise(&match);
    if (stadium.stadiumAnimatedBoards)
        DressBoards(*stadium.stadiumAnimatedBoards, *match.HomeTeam()->teamData);
    ChooseJumbotron(stadium, *match.HomeTeam(), settings.JumbotronModelIndex);
    HandOverCamera(*match.GetStadium(), stadium, presenter);

    const MatchTimelines& timelines = *stadium.matchTimelines;
    timelines.Intro->Setup(&match, settings.OverrideIntroPlayable);
    // Both lists get the same setup, while the intro alone takes an override from the settings.
    for (const auto* celebrations :
         {&timelines.PostGoalCelebrations, &timelines.PostMatchCelebrations}) {
        for (TimelineControlCelebrationGoal* celebration : *celebrations)
            celebration->Setup(&match);
    }
    if (stadium.ice) stadium.ice->SetMatch(&match);
}

}  // namespace HockeyBase
