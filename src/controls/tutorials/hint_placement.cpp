/*
 * Moves a hint's card out of the way when the user's skater is behind it. The lowered place is
 * recorded on enabling, and after each frame's updates the skater is tested against that place,
 * wherever the card is now. Disabling puts the card back, so the next enabling records the right
 * place.
 */
#include "controls/tutorials/hint_placement.h"

#include "controls/human/human_game_controls.h"
#include "engine/core/type_table.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "players/brain/human_controller.h"
#include "players/player.h"

namespace WexmoorGameControls {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

namespace {

constexpr float kSkaterHeight = 1.9f;  // metres from the ice to the top of the helmet

}  // namespace

ENGINE_TYPE(HintPlacement, Engine::Component)
    .Field("RaisedTop", &HintPlacement::RaisedTop)
    .Field("Clearance", &HintPlacement::Clearance);

void HintPlacement::OnEnable() {
    _lowered = RectTransform::Of(Object()).Position;
    _raised = false;
    if (!_controls) _controls = Object().GetComponentInParent<HumanGameControls>();
}

// A hint shown again starts from its own place, not from where the last showing left it.
void HintPlacement::OnDisable() {
    Place(false);
}

// The raised place is measured again on every frame, since the screen may change its shape.
void HintPlacement::LateUpdate() {
    // With a clearance of 40, the card goes up once the skater is within 40 and comes down only
    // beyond 80. At 60 it stays where it is, so it does not flicker at the edge.
    const bool toggle = _raised ? !IsSkaterBehind(2 * Clearance) : IsSkaterBehind(Clearance);
    if (toggle || _raised) Place(_raised != toggle);
}

bool HintPlacement::IsSkaterBehind(float margin) {
    const HockeyBase::HumanController* controller =
        _controls ? _controls->GetHumanController() : nullptr;
    const HockeyBase::Player* skater = controller ? controller->ControlledPlayer() : nullptr;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!skater || !camera) return false;

    RectTransform& card = RectTransform::Of(Object());
    // ScreenToLocal measures from the card's present place. If the card is raised by 300, a point
    // at its lowered origin reads -300, and adding 300 brings it back to 0.
    const Vector2 fromLowered{0.0f, card.Position.y - _lowered.y};
    // A negative inset widens the box on every side.
    const Engine::UI::Box lowered = card.Rect().Inset(Engine::Vector4(-margin));
    for (const Vector3 point :
         {skater->Position(), skater->Position() + Vector3(0, kSkaterHeight, 0)}) {
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        // Points behind the camera also project onto the screen, so they are ruled out by depth.
        if (onScreen.z > 0 && lowered.Contains(card.ScreenToLocal(onScreen) + fromLowered))
            return true;
    }
    return false;
}

void HintPlacement::Place(bool raised) {
    RectTransform& card = RectTransform::Of(Object());
    _raised = raised;
    // The rise is measured from the lowered place; otherwise each frame would add to the last.
    // With the screen's top at 900, RaisedTop 120 and the card's top at 100, it goes up 680.
    card.Position = _lowered;
    if (!raised) return;
    const float screenTop =
        card.ScreenToLocal({0.0f, static_cast<float>(Engine::Screen::Height())}).y;
    card.Position.y += screenTop - RaisedTop - card.Rect().Max.y;
}

}  // namespace WexmoorGameControls
