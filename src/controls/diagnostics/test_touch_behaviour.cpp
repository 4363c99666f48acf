/*
 * Drives the touch manager from two toggles and leaves a trail of crosshairs for the touches it
 * reports. Each update applies the toggles, polls, passes every record to Mark and then clears the
 * records. Mark gives each pointer a colour for as long as it is down and takes the crosshairs in
 * rotation, so one finger's movement spreads over several of them.
 */
#include "controls/diagnostics/test_touch_behaviour.h"

#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"

namespace WexmoorGameControls {

using WexmoorTouch::TouchManager;
namespace UI = Engine::UI;

ENGINE_TYPE(Crosshair, Engine::Component)
    .Field("Normal", &Crosshair::Normal)
    .Field("Down", &Crosshair::Down)
    .Field("Up", &Crosshair::Up);

ENGINE_TYPE(TestTouchBehaviour, Engine::Component)
    .Field("LegacyToggle", &TestTouchBehaviour::LegacyToggle, Engine::kRequired)
    .Field("EnableToggle", &TestTouchBehaviour::EnableToggle, Engine::kRequired)
    .Field("Crosshairs", &TestTouchBehaviour::Crosshairs);

void Crosshair::SetColor(Engine::Color color) {
    for (auto* graphic : Object().GetComponentsInChildren<UI::Graphic>()) graphic->Color = color;
}

void Crosshair::SetPosition(float x, float y) {
    UI::RectTransform& rect = UI::RectTransform::Of(Object());
    rect.SetAnchors({}, {});
    rect.Position = {x, y};
    Object().GetComponentInChildren<UI::Text>()->SetValue(Engine::Format("{0:0.0}, {1:0.0}", x, y));
}

void Crosshair::SetSprite(const UI::Sprite& sprite) {
    Object().GetComponent<UI::Image>()->Sprite = sprite;
}

void TestTouchBehaviour::OnCreate() {
    TouchManager::Clear();
    // The toggles take the manager's state before the first Update, which would otherwise push
    // their scene settings into it.
    LegacyToggle->SetIsOn(TouchManager::UseLegacyTouch());
    EnableToggle->SetIsOn(TouchManager::Enabled());
}

void TestTouchBehaviour::Update() {
    if (LegacyToggle->IsOn() != TouchManager::UseLegacyTouch())
        TouchManager::SetUseLegacyTouch(LegacyToggle->IsOn());
    if (EnableToggle->IsOn() != TouchManager::Enabled())
        TouchManager::SetEnabled(EnableToggle->IsOn());
    TouchManager::PollForTouches();
    for (const auto& touch : TouchManager::TouchUpdates()) Mark(touch);
    // Cleared after marking, so that the next update does not mark the same records again.
    TouchManager::Clear();
}

void TestTouchBehaviour::Mark(const WexmoorTouch::TouchUpdate& touch) {
    using Engine::Random::Range;
    // Inserts only for an unknown pointer; a known one keeps its colour.
    const auto [color, isNew] = _colors.try_emplace(touch.PointerID);
    if (isNew)
        color->second =
            Engine::Color::FromHsv(Range(0.0f, 1.0f), Range(0.5f, 0.7f), Range(0.8f, 1.0f));

    // With an empty list, at() throws here, before the remainder below could divide by zero. With
    // three crosshairs the index runs 0, 1, 2, 0, so the oldest mark is reused first.
    Crosshair& crosshair = *Crosshairs.at(_crosshairIndex);
    _crosshairIndex = (_crosshairIndex + 1) % Crosshairs.size();
    crosshair.Object().SetActive(true);
    crosshair.SetColor(color->second);
    crosshair.SetPosition(touch.X, touch.Y);
    if (touch.Phase == WexmoorTouch::kTouchUp) {
        crosshair.SetUp();
        // Comes after the last use of the colour, as erasing invalidates the iterator. The
        // pointer's next touch draws a new colour.
        _colors.erase(color);
    } else if (touch.Phase == WexmoorTouch::kTouchDown) {
        crosshair.SetDown();
    } else {
        crosshair.SetNormal();
    }
}

}  // namespace WexmoorGameControls
