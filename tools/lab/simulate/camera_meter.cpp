#include "lab/simulate/camera_meter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "match/match.h"
#include "match/states/match_state_manager.h"
#include "match/teams/team.h"
#include "presentation/cameras/game_camera_mixer.h"
#include "presentation/match_presenter.h"

namespace Lab {

using namespace HockeyBase;

int AttackTurn::BinOf(float degrees) {
    return std::clamp(static_cast<int>(degrees / kBinDegrees), 0, kBins - 1);
}

bool CameraMeter::MeasureTurn(const Match& match, float& degrees) {
    const Engine::Camera* camera = match.Presenter->Mixer->Camera;
    if (!camera) return false;
    // Where the middle of the picture meets the ice.
    const Engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
    if (ray.direction.y >= -0.01f) return false;
    const Engine::Vector3 ice = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    const Team* followed = match.HumanTeam() ? match.HumanTeam() : match.HomeTeam();
    const Engine::Vector3 ahead = ice + Engine::Vector3(0, 0, followed->forwardZValue);
    const Engine::Vector3 from = camera->WorldToViewportPoint(ice);
    const Engine::Vector3 to = camera->WorldToViewportPoint(ahead);
    const float right = (to.x - from.x) * camera->Aspect();
    const float up = to.y - from.y;
    degrees = std::abs(std::atan2(right, up)) * 180.0f / Engine::kPi;
    return true;
}

void CameraMeter::Sample() {
    const MatchPresenter& presenter = *_match.Presenter;
    const auto& mixes = presenter.Mixer->Mixes();
    // Only what the follow camera shows on its own: cuts and blends to other cameras are framed by
    // their own rules.
    if (mixes.size() != 1 || mixes.front().Camera.Get() != presenter.CurrentFollowCamera()) return;
    if (!_match.StateManager->StateMachine.CurrentPath().starts_with("Period.InPlay")) return;
    float degrees = 0;
    if (!MeasureTurn(_match, degrees)) return;
    ++_turn.frames[static_cast<std::size_t>(AttackTurn::BinOf(degrees))];
    _turn.mostDegrees = std::max(_turn.mostDegrees, degrees);
}

}  // namespace Lab
