/*
 * Binds a celebration's tracks afresh on each Play, for whichever side celebrates. Setup
 * subscribes to goals; OnGoalScored and SetCelebratingTeam both write _invertTeamBindings, the
 * later call wins, and Play uses it for the camera, light and player bindings. It must therefore
 * be set before Play.
 */
#include "presentation/cinematics/timeline_control_celebration_goal.h"

#include "engine/core/type_table.h"
#include "match/rink/stadium.h"
#include "match/rules/goal_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "presentation/atmosphere/lighting/stadium_light_manager.h"
#include "presentation/atmosphere/stadium/stadium_atmosphere.h"
#include "presentation/cameras/game_camera.h"

namespace HockeyBase {

ENGINE_TYPE(TimelineControlCelebrationGoal, TimelineControlBase)
    .Field("LightShowTrackName", &TimelineControlCelebrationGoal::LightShowTrackName);

void TimelineControlCelebrationGoal::Setup(
    Match* match, std::shared_ptr<Engine::PlayableAsset> overridePlayable) {
    TimelineControlBase::Setup(match, std::move(overridePlayable));
    match->StateManager->goalKeeping->OnGoalScoredHighPriority.Add(
        this, &TimelineControlCelebrationGoal::OnGoalScored);
}

void TimelineControlCelebrationGoal::OnGoalScored(const ScoredGoalInfo& goal) {
    const bool isByAwayPlayer = goal.ScoringPlayer && !goal.ScoringPlayer->team->IsHome();
    // An own goal flips the side: for an away player's own goal, true != true is false and the
    // home side celebrates. Without a scoring player the goal is treated as a home player's.
    _invertTeamBindings = isByAwayPlayer != goal.OwnGoal();
}

// A null team counts as the home side.
void TimelineControlCelebrationGoal::SetCelebratingTeam(const Team* team) {
    // The team's own side: the match may already be going, when a quit ends it during the delay.
    _invertTeamBindings = team && !team->IsHome();
}

void TimelineControlCelebrationGoal::Play() {
    // Without this, IsBound would find players from the last celebration and SetupPlayer would
    // pass them over.
    UnbindTracks();
    for (const auto& track : Tracks()) {
        SetupSkips(*track);
        SetupUIEvents(*track);
        SetupCamera(*track);
        SetupLightShow(*track);
        SetupPlayer(*track, Match::TeamType::Home);
        SetupPlayer(*track, Match::TeamType::Away);
    }
    TimelineControlBase::Play();
}

void TimelineControlCelebrationGoal::SetupCamera(const Engine::TimelineTrack& track) {
    // With the home team in its home direction, a home celebration gives false == true and so the
    // Home camera, an away one true == true and the Away camera. When the home team faces the
    // other way, both swap.
    const bool isAtNegativeEnd = _invertTeamBindings == GetMatch()->HomeTeam()->IsHomeDirection();
    const Match::TeamType end = isAtNegativeEnd ? Match::TeamType::Away : Match::TeamType::Home;
    if (Names(track, CameraTrackName) && Names(track, TeamWord(end)))
        Timeline()->Bind(track, Camera);
}

void TimelineControlCelebrationGoal::SetupLightShow(const Engine::TimelineTrack& track) {
    // The house lights are in the home colours, and would cheer the visitors' goals too.
    if (track.name != LightShowTrackName || _invertTeamBindings) return;
    Timeline()->Bind(track, AtmosphereOf(*GetMatch()).stadiumLightManager);
}

void TimelineControlCelebrationGoal::SetupPlayer(const Engine::TimelineTrack& track,
                                                 Match::TeamType trackTeam) {
    if (!Names(track, PlayerTrackName) || !Names(track, TeamWord(trackTeam))) return;
    const Match::TeamType team = _invertTeamBindings ? GetOpposingTeamType(trackTeam) : trackTeam;
    for (Player* player : GetActiveRinkPlayers(team)) {
        // The first unbound player of the right kind is taken, so the order of tracks and players
        // decides the casting. If none is left, the track stays unbound.
        if (IsBound(*player) || player->IsGoalieOrExtra() != Names(track, "Goalie")) continue;
        BindPlayer(track, *player);
        return;
    }
}

}  // namespace HockeyBase
