#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Text;
}

namespace Online {

/// "3 hours ago" for a moment in UTC. A moment in the future reads as just now.
std::string GetTimeAgoString(Engine::DateTime datetime);
inline std::string ValueOrDefault(const std::optional<std::string>& input,
                                  const std::string& defaultValue) {
    return input.value_or(defaultValue);
}

/// Tells the user which device the cloud's newer save comes from, and takes it on.
class CloudNewDataAvailable : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::UI::Text> DeviceInfo, ModifiedInfo, DebugText;
    std::string DefaultAccountInfoString = "unknown";

    void OnContinuePressed();

private:
    void OnEnable() override;
};

/// The buttons of the install-clash and update-required popups.
class CloudPopups : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;

    void InstallClashContinue();
    void GotoStorePage();
};

}  // namespace Online
