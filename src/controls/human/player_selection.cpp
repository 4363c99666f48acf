// Which skater `HumanGameControls` gives the user, and how he is marked.

#include "controls/human/human_game_controls.h"
#include "controls/human/offscreen_marker.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/rink_space.h"
#include "match/rink/stadium.h"
#include "match/teams/team.h"
#include "players/brain/human_controller.h"
#include "players/brain/player_state_manager.h"
#include "players/object_highlighter.h"
#include "players/player.h"
#include "players/team_ai.h"

using namespace HockeyBase;

namespace WexmoorGameControls {

// Null leaves the user without a skater. The old highlight is taken off first, while
// ControlledPlayer() still gives the skater who is losing control.
void HumanGameControls::SelectPlayer(Player* player) {
    if (player == ControlledPlayer()) return;
    if (ControlledPlayer()) HighlightPlayer(*ControlledPlayer(), false);
    _humanController->SetControlledPlayer(player);
    if (player) HighlightPlayer(*player, true, TintFor(*player));
}

void HumanGameControls::SelectPlayerStateManager(PlayerStateManager* stateManager) {
    SelectPlayer(stateManager ? stateManager->player.Get() : nullptr);
}

// Needs _humanTeam and its teamAI to be set. The current chaser comes first, then the quickest to
// the puck; if the team has no quickest player, the nearest one is taken, whoever the chaser is.
void HumanGameControls::SelectChaser(bool forceRetry) {
    TeamAI& team = *_humanTeam->teamAI;
    // Comes before the reads below, so that they see the new decision.
    if (forceRetry) team.DecideChaser(true, 0.0f);
    if (!team.QuickestToPuck()) return SelectPlayer(team.NearestPlayerToPuck());
    SelectPlayer(team.CurrentChaser() ? team.CurrentChaser() : team.QuickestToPuck());
}

// True also when there is no skater, no highlight or no camera, so false means that all three
// exist. LateUpdate and PlaceOffscreenMarker rely on that when they dereference them.
bool HumanGameControls::IsPlayerHighlightOnscreen() const {
    const Engine::Renderer* highlight =
        ControlledPlayer() ? HighlightRendererOf(*ControlledPlayer()) : nullptr;
    const Engine::Camera* camera = GetMatch()->GetStadium()->camera;
    return !highlight || !camera || camera->Sees(highlight->WorldBounds());
}

void HumanGameControls::LateUpdate() {
    if (!_humanTeam || !_humanTeam->teamAI || !GetMatch()) return;
    Player* player = ControlledPlayer();
    // Set again each frame because the tint depends on who is in possession, which can change
    // while the selection stays the same.
    if (player) HighlightPlayer(*player, true, TintFor(*player));
    const bool isOffscreen = !IsPlayerHighlightOnscreen();
    // Placed before it is activated, so that it does not appear at its last position.
    if (isOffscreen) PlaceOffscreenMarker(*player);
    _offscreenPlayerMarker->SetActive(isOffscreen);
}

// Compares addresses: when nobody is in possession, no skater matches and the plain tint is used.
Engine::Color HumanGameControls::TintFor(const Player& player) const {
    return &player == GetMatch()->PossessionPlayer() ? PossessionCircleTint
                                                     : NonPossessionCircleTint;
}

void HumanGameControls::PlaceOffscreenMarker(const Player& player) {
    const Engine::Vector2 highlight = GetRinkPosition(HighlightRendererOf(player)->Object());
    const Engine::Vector2 place =
        OffscreenMarker::PositionFor(*GetMatch()->GetStadium()->camera, highlight);
    const float scale = OffscreenMarker::ScaleAt(Engine::Distance(player.RinkPosition(), place));
    SetRinkPosition(*_offscreenPlayerMarker, place);
    _offscreenPlayerMarker->SetLocalScale({scale, scale, 0.0f});
    _offscreenPlayerMarker->GetComponent<ObjectHighlighter>()->tint = TintFor(player);
}

}  // namespace WexmoorGameControls
