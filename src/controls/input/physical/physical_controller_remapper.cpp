/*
 * Finds the connected pad by its joystick name, picks the map for its kind and platform, and
 * answers queries about buttons, sticks and triggers through that map. Update detects the pad
 * first and then samples the buttons that arrive as axes, since their down and up edges come from
 * comparing two samples. The static getters share the state of the one instance. Until its first
 * Update no pad is known, and they report everything at rest.
 */
#include "controls/input/physical/physical_controller_remapper.h"

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/text/strings.h"

namespace WexmoorGameControls {

using Remapper = PhysicalControllerRemapper;
using ButtonMode = ScriptableControllerMap::ButtonMode;

// The names follow the order of the enum. MapFor builds resource paths from them, so renaming one
// also changes where its map is looked for.
ENGINE_ENUM(Remapper::PhysicalControllerType)
    .Values({"Unknown", "Xbox360", "XboxOneWired", "XboxWireless", "PS3", "PS4"});

ENGINE_TYPE(PhysicalControllerRemapper, Engine::Component);

namespace {

unsigned BitOf(ControllerButton button) {
    // The button's place in the enum is its bit: DpadLeft is 4, which gives 16. The enum must not
    // outgrow the bits of an unsigned.
    return 1u << static_cast<unsigned>(button);
}

float ReadAxis(const std::string& inputName, bool invert) {
    const float value = Engine::Input::Axis(inputName);
    // Subtracting from zero keeps an axis at rest at +0, where negating it would give -0.
    return invert ? 0.0f - value : value;
}

}  // namespace

Remapper& PhysicalControllerRemapper::Instance() {
    // The object has to survive scene loads, or the reference kept here would outlive it.
    auto& instance = Engine::PerApplication<Engine::Ref<Remapper>>();
    if (!instance) {
        Engine::SceneObject& object = Engine::SceneObject::Create("PhysicalControllerRemapper");
        object.SurviveSceneLoads();
        instance = &object.AddComponent<Remapper>();
    }
    return *instance;
}

Remapper::PhysicalControllerType PhysicalControllerRemapper::TypeOfName(
    std::string_view joystickName) {
    using enum PhysicalControllerType;
    const auto has = [joystickName](std::string_view part) {
        return Engine::Contains(joystickName, part);
    };
    if (has("PLAYSTATION(R)3")) return PS3;
    // The bare name is compared whole, because "Xbox Wireless Controller" contains it too and must
    // go on to the Xbox checks.
    if (has("DUALSHOCK 4") || has("PS4") || joystickName == "Wireless Controller") return PS4;
    if (!has("Xbox") && !has("XBOX")) return Unknown;
    // The model is tested before the connection, so a name with both "360" and "Wireless" gives
    // Xbox360.
    if (has("360")) return Xbox360;
    if (has("Xbox One") || has("XBOX One")) return XboxOneWired;
    return has("Wireless") || has("Bluetooth") ? XboxWireless : Unknown;
}

std::string_view PhysicalControllerRemapper::PlatformName() {
    switch (Engine::Application::GetPlatform()) {
        case Engine::Platform::Android: return "Android";
        case Engine::Platform::IOS: return "iOS";
        default: return "Linux";
    }
}

template <class Control>
auto PhysicalControllerRemapper::MappingOf(Control control) {
    const auto& map = Instance()._detectedControllerMap;
    // Null means either that no map is loaded or that the map lacks this control. The type of the
    // control selects the overload of Find.
    return map ? map->Find(control) : nullptr;
}

bool PhysicalControllerRemapper::GetButton(ControllerButton button) {
    const auto* mapping = MappingOf(button);
    return mapping && ScriptableControllerMap::IsPressed(mapping->InputName, mapping->ButtonMode);
}

bool PhysicalControllerRemapper::GetButtonDown(ControllerButton button) {
    const auto* mapping = MappingOf(button);
    if (!mapping) return false;
    if (mapping->ButtonMode == ButtonMode::Button)
        return Engine::Input::ButtonDown(mapping->InputName);
    // A bit set now but not in the sample before is a new press. The result holds until the next
    // Update, so each caller in between sees the same edge.
    return Instance()._axisButtonsDown & ~Instance()._axisButtonsDownBefore & BitOf(button);
}

bool PhysicalControllerRemapper::GetButtonUp(ControllerButton button) {
    const auto* mapping = MappingOf(button);
    if (!mapping) return false;
    if (mapping->ButtonMode == ButtonMode::Button)
        return Engine::Input::ButtonUp(mapping->InputName);
    return ~Instance()._axisButtonsDown & Instance()._axisButtonsDownBefore & BitOf(button);
}

float PhysicalControllerRemapper::GetStickHorizontal(ControllerStick stick, bool invert) {
    const auto* mapping = MappingOf(stick);
    // The two inversions cancel out: a mapping that inverts, read with invert set, gives the plain
    // value.
    return mapping ? ReadAxis(mapping->InputNameHoriz, mapping->InvertHoriz != invert) : 0.0f;
}

float PhysicalControllerRemapper::GetStickVertical(ControllerStick stick, bool invert) {
    const auto* mapping = MappingOf(stick);
    return mapping ? ReadAxis(mapping->InputNameVertical, mapping->InvertVertical != invert) : 0.0f;
}

Engine::Vector2 PhysicalControllerRemapper::GetStick(ControllerStick stick, bool invertX,
                                                     bool invertY) {
    return {GetStickHorizontal(stick, invertX), GetStickVertical(stick, invertY)};
}

Engine::Vector2 PhysicalControllerRemapper::GetStickClamped(ControllerStick stick, bool invertX,
                                                            bool invertY) {
    // A diagonal of (1, 1) becomes about (0.71, 0.71), so it is no stronger than a straight push.
    return Engine::ClampLength(GetStick(stick, invertX, invertY), 1.0f);
}

float PhysicalControllerRemapper::GetTrigger(ControllerTrigger trigger) {
    const auto* mapping = MappingOf(trigger);
    if (!mapping) return 0.0f;
    // For an axis that runs from -1 at rest to 1, a reading of 0 gives 0.5.
    return Engine::InverseLerp(mapping->InputLow, mapping->InputHigh,
                               Engine::Input::Axis(mapping->InputName));
}

void PhysicalControllerRemapper::Update() {
    DetectController();
    if (_detectedControllerMap) SampleAxisButtons();
}

void PhysicalControllerRemapper::DetectController() {
    const auto names = Engine::Input::JoystickNames();
    if (names.empty()) {
        _detectedControllerType = PhysicalControllerType::Unknown;
        _detectedJoystickName.clear();
        _detectedControllerMap = nullptr;
        return;
    }
    const auto name = std::ranges::find_if_not(names, &std::string::empty);
    // The early return for the same name keeps the map and the samples from being reset on each
    // frame.
    if (name == names.end() || *name == _detectedJoystickName) return;

    _detectedJoystickName = *name;
    _detectedControllerType = TypeOfName(*name);
    _detectedControllerMap = MapFor(_detectedControllerType);
    // Without this, a button held on the previous pad would show up as released on the new one.
    _axisButtonsDown = _axisButtonsDownBefore = 0;
}

std::shared_ptr<ScriptableControllerMap> PhysicalControllerRemapper::MapFor(
    PhysicalControllerType type) {
    // The reference points into the cache, so the assignment below also stores the map. For
    // Unknown the entry stays null and nothing is loaded.
    auto& map = _controllerMapping[type];
    if (map || type == PhysicalControllerType::Unknown) return map;
    // A PS4 pad on Android gives "WexmoorGameControls/Android/PS4".
    const std::string path =
        fmt::format("WexmoorGameControls/{}/{}", PlatformName(), Engine::NameOf(type));
    Engine::Log::Info("Loading controller mapping: {}", path);
    return map = Engine::Resources::Load<ScriptableControllerMap>(path);
}

void PhysicalControllerRemapper::SampleAxisButtons() {
    // The old sample has to be moved aside before the new one is built from zero.
    _axisButtonsDownBefore = std::exchange(_axisButtonsDown, 0);
    for (const auto& mapping : _detectedControllerMap->ButtonMappings) {
        if (mapping.ButtonMode != ButtonMode::Button && GetButton(mapping.Button)) {
            _axisButtonsDown |= BitOf(mapping.Button);
        }
    }
}

}  // namespace WexmoorGameControls
