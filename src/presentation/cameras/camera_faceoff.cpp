#include "presentation/cameras/camera_faceoff.h"

#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/rink_space.h"
#include "match/states/match_state_manager.h"

namespace HockeyBase {

ENGINE_TYPE(CameraFaceoff, GameCamera)
    .Field("LookAtHeight", &CameraFaceoff::LookAtHeight)
    .Field("CameraHeight", &CameraFaceoff::CameraHeight)
    .Field("CameraDistance", &CameraFaceoff::CameraDistance)
    .Field("CameraFOV", &CameraFaceoff::CameraFOV)
    .Field("RandomiseAngle", &CameraFaceoff::RandomiseAngle);

namespace {

constexpr float kMostSwingRadians = Engine::kPi / 4;
/// The centre spot counts as lying on the negative side.
constexpr float kSideThreshold = 0.001f;

}  // namespace

// It is created by the first cut to it, and must show the right spot in that very frame.
void CameraFaceoff::OnCreate() {
    Match* match = GetMatch();
    if (!match) return;
    match->OnFaceoffLocationSet.Add(this, &CameraFaceoff::OnFaceoffLocationSet);
    FaceoffLocation = match->StateManager->GetNextFaceoffLocation();
}

void CameraFaceoff::OnEnable() {
    const Engine::Vector3 spot = RinkToWorldVector(GetPosition(FaceoffLocation, 1));
    const float swing =
        RandomiseAngle ? Engine::Random::Range(-kMostSwingRadians, kMostSwingRadians) : 0;
    const float distance = -Engine::Sign(spot.x - kSideThreshold) * CameraDistance;
    SetPosition(spot + Engine::Vector3(std::cos(swing) * distance, CameraHeight,
                                       std::sin(swing) * distance));
    Object().LookAt(spot + Engine::kUp * LookAtHeight);
    FOV = CameraFOV;
}

}  // namespace HockeyBase
