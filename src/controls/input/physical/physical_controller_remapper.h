#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "controls/input/physical/scriptable_controller_map.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace WexmoorGameControls {

using ControllerButton = ScriptableControllerMap::ControllerButton;
using ControllerStick = ScriptableControllerMap::ControllerStick;
using ControllerTrigger = ScriptableControllerMap::ControllerTrigger;

/// Recognises the connected pad by its name and reads it through the map for its kind. It makes
/// itself at first use and stays. Whatever is not mapped reads as at rest.
class PhysicalControllerRemapper : public Engine::Component {
public:
    enum class PhysicalControllerType { Unknown, Xbox360, XboxOneWired, XboxWireless, PS3, PS4 };

    static PhysicalControllerRemapper& Instance();
    static PhysicalControllerType TypeOfName(std::string_view joystickName);
    /// The folder that this platform's maps are in.
    static std::string_view PlatformName();

    static bool ControllerConnected() {
        return DetectedControllerType() != PhysicalControllerType::Unknown;
    }
    static PhysicalControllerType DetectedControllerType() {
        return Instance()._detectedControllerType;
    }

    static bool GetButton(ControllerButton button);
    static bool GetButtonDown(ControllerButton button);
    static bool GetButtonUp(ControllerButton button);
    static float GetStickHorizontal(ControllerStick stick, bool invert);
    static float GetStickVertical(ControllerStick stick, bool invert);
    static Engine::Vector2 GetStick(ControllerStick stick, bool invertX, bool invertY);
    static Engine::Vector2 GetStickClamped(ControllerStick stick, bool invertX, bool invertY);
    /// 0 to 1.
    static float GetTrigger(ControllerTrigger trigger);

    void Update() override;

private:
    template <class Control>
    static auto MappingOf(Control control);

    void DetectController();
    std::shared_ptr<ScriptableControllerMap> MapFor(PhysicalControllerType type);
    void SampleAxisButtons();

    std::map<PhysicalControllerType, std::shared_ptr<ScriptableControllerMap>> _controllerMapping;
    PhysicalControllerType _detectedControllerType = PhysicalControllerType::Unknown;
    std::string _detectedJoystickName;
    std::shared_ptr<ScriptableControllerMap> _detectedControllerMap;
    // One bit for each button that the pad reports as an axis.
    unsigned _axisButtonsDown = 0;
    unsigned _axisButtonsDownBefore = 0;
};

}  // namespace WexmoorGameControls
