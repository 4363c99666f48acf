/*
 * Describes the mapping asset to the engine's type table, looks up its entries and reads a named
 * input as a button. PhysicalControllerRemapper finds a mapping here and passes its name and mode
 * back to IsPressed. PhysicalButton calls IsPressed with a name and mode of its own, without any
 * map.
 */
#include "controls/input/physical/scriptable_controller_map.h"

#include "engine/core/type_table.h"
#include "engine/input/input.h"

namespace WexmoorGameControls {

using Map = ScriptableControllerMap;

// The names stand in the order of the enum, so a new button has to go in the same place in both.
ENGINE_ENUM(Map::ControllerButton)
    .Values({"A", "B", "X", "Y", "DpadLeft", "DpadRight", "DpadUp", "DpadDown", "L1", "R1", "Pause",
             "Aux1", "Aux2"});
ENGINE_ENUM(Map::ButtonMode).Values({"Button", "NegativeAxis", "PositiveAxis"});
ENGINE_ENUM(Map::ControllerStick).Values({"LeftStick", "RightStick"});
ENGINE_ENUM(Map::ControllerTrigger).Values({"LeftTrigger", "RightTrigger"});

ENGINE_TYPE(Map::ButtonMapping)
    .Field("Button", &Map::ButtonMapping::Button)
    .Field("InputName", &Map::ButtonMapping::InputName)
    .Field("ButtonMode", &Map::ButtonMapping::ButtonMode);

ENGINE_TYPE(Map::StickMapping)
    .Field("Stick", &Map::StickMapping::Stick)
    .Field("InputNameHoriz", &Map::StickMapping::InputNameHoriz)
    .Field("InvertHoriz", &Map::StickMapping::InvertHoriz)
    .Field("InputNameVertical", &Map::StickMapping::InputNameVertical)
    .Field("InvertVertical", &Map::StickMapping::InvertVertical);

// InputLow and InputHigh are the axis values that GetTrigger turns into 0 and 1.
ENGINE_TYPE(Map::TriggerMapping)
    .Field("Trigger", &Map::TriggerMapping::Trigger)
    .Field("InputName", &Map::TriggerMapping::InputName)
    .Field("InputLow", &Map::TriggerMapping::InputLow)
    .Field("InputHigh", &Map::TriggerMapping::InputHigh);

ENGINE_TYPE(Map, Engine::Asset)
    .Field("ButtonMappings", &Map::ButtonMappings)
    .Field("StickMappings", &Map::StickMappings)
    .Field("TriggerMappings", &Map::TriggerMappings);

namespace {

template <class Mapping, class Key>
const Mapping* FindLast(const std::vector<Mapping>& mappings, Key key, Key Mapping::* field) {
    // Searching from the back lets a later entry override an earlier one. The pointer returned
    // leads into the vector, so it must not be kept while the mappings change.
    const auto found = std::ranges::find(mappings.rbegin(), mappings.rend(), key, field);
    return found == mappings.rend() ? nullptr : &*found;
}

}  // namespace

const Map::ButtonMapping* ScriptableControllerMap::Find(ControllerButton button) const {
    return FindLast(ButtonMappings, button, &ButtonMapping::Button);
}

const Map::StickMapping* ScriptableControllerMap::Find(ControllerStick stick) const {
    return FindLast(StickMappings, stick, &StickMapping::Stick);
}

const Map::TriggerMapping* ScriptableControllerMap::Find(ControllerTrigger trigger) const {
    return FindLast(TriggerMappings, trigger, &TriggerMapping::Trigger);
}

bool ScriptableControllerMap::IsPressed(const std::string& inputName, ButtonMode mode) {
    if (mode == ButtonMode::Button) return Engine::Input::Button(inputName);
    const float value = Engine::Input::Axis(inputName);
    // There is no dead zone: 0.01 already counts as pressed and exactly 0 does not. One axis can
    // serve two buttons, so at -1 a NegativeAxis entry is pressed and a PositiveAxis entry is not.
    return mode == ButtonMode::PositiveAxis ? value > 0.0f : value < 0.0f;
}

}  // namespace WexmoorGameControls
