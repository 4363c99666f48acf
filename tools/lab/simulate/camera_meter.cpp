#include "lab/simulate/camera_meter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rink/rink_geometry.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "presentation/cameras/game_camera_mixer.h"
#include "presentation/match_presenter.h"

namespace Lab {

using namespace HockeyBase;

int AttackTurn::BinOf(float degrees) {
    return std::clamp(static_cast<int>(degrees / kBinDegrees), 0, kBins - 1);
}

bool CameraMeter::MeasureTurn(const Match& match, float& degrees) {
    const Engine::Camera* camera = PresenterOf(match).Mixer->Camera;
    if (!camera) return false;
    // Where the top of the screen lies on the ice: along the view for a camera that looks down at
    // a slant, along its up for one that looks straight down.
    const Engine::SceneObject& eye = camera->Object();
    Engine::Vector3 up = eye.Forward() + eye.Up();
    up.y = 0;
    if (Engine::Length(up) < 0.01f) return false;
    const Team* followed = match.HumanTeam() ? match.HumanTeam() : match.HomeTeam();
    const float along = up.z * followed->forwardZValue;
    degrees = std::abs(std::atan2(up.x, along)) * 180.0f / Engine::kPi;
    return true;
}

void CameraMeter::Sample(std::string_view state) {
    const MatchPresenter& presenter = PresenterOf(_match);
    const auto& mixes = presenter.Mixer->Mixes();
    // Only what the follow camera shows on its own: cuts and blends to other cameras are framed by
    // their own rules.
    if (mixes.size() != 1 || mixes.front().Camera.Get() != presenter.CurrentFollowCamera()) return;
    if (!state.starts_with(kInPlayState)) return;
    float degrees = 0;
    if (!MeasureTurn(_match, degrees)) return;
    ++_turn.frames[static_cast<std::size_t>(AttackTurn::BinOf(degrees))];
    _turn.mostDegrees = std::max(_turn.mostDegrees, degrees);

    constexpr float kCornerX = kHalfRinkWidth - 5;
    constexpr float kCornerZ = kGoalLineOffset - 5;
    const Engine::Vector3 puck = _match.GetPuck()->Object().Position();
    if (std::abs(puck.z) > kGoalLineOffset) {
        _turn.mostBehindNet = std::max(_turn.mostBehindNet, degrees);
    } else if (std::abs(puck.z) > kCornerZ && std::abs(puck.x) > kCornerX) {
        _turn.mostInCorner = std::max(_turn.mostInCorner, degrees);
    }
}

}  // namespace Lab
