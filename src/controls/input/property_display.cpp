/*
 * Keeps a colour or an object's visibility in step with a named flag of the GameControls above it.
 * OnCreate reads the flag and shows it at once, then Update polls it and calls the derived Show
 * when it changes. Without a hub both do nothing.
 */
#include "controls/input/property_display.h"

#include "controls/input/game_controls.h"
#include "engine/core/type_table.h"
#include "engine/ui/drawing/graphic.h"

namespace WexmoorGameControls {

ENGINE_TYPE(PropertyDisplay, Engine::Component)
    .Field("PropertyName", &PropertyDisplay::PropertyName);

ENGINE_TYPE(PropertyColor, PropertyDisplay)
    .Field("ColorWhenTrue", &PropertyColor::ColorWhenTrue)
    .Field("ColorWhenFalse", &PropertyColor::ColorWhenFalse);

ENGINE_TYPE(ImagePropertyColor, PropertyColor)
    .Field("Image", &PropertyColor::Target, Engine::kRequired);

ENGINE_TYPE(TextPropertyColor, PropertyColor)
    .Field("Text", &PropertyColor::Target, Engine::kRequired);

ENGINE_TYPE(PropertyVisibility, PropertyDisplay)
    .Field("VisibleWhenTrue", &PropertyVisibility::VisibleWhenTrue);

void PropertyDisplay::OnCreate() {
    _gameControls = Object().GetComponentInParent<GameControls>();
    if (!_gameControls) return;
    _propertyValue = _gameControls->GetPropertyValue(PropertyName, false);
    Show(_propertyValue);
}

void PropertyDisplay::Update() {
    if (!_gameControls) return;
    const bool value = _gameControls->GetPropertyValue(PropertyName, false);
    // A colour set by other code therefore stays until the flag next changes.
    if (std::exchange(_propertyValue, value) != value) Show(value);
}

void PropertyColor::Show(bool propertyValue) {
    Target->Color = propertyValue ? ColorWhenTrue : ColorWhenFalse;
}

void PropertyVisibility::Show(bool propertyValue) {
    // With VisibleWhenTrue off the test is reversed, so a false flag shows the object.
    Object().SetActive(propertyValue == VisibleWhenTrue);
}

}  // namespace WexmoorGameControls
