#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine {
class SceneObject;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Economy {

/// Promotes the newer edition of this game from the hub, with one of two screenshots. Its counts
/// live on the device only.
class NewVersionAdPopup : public Engine::Component {
public:
    std::string MinimumDaysKey, MaximumTimesToShowKey, IntervalKey;
    Engine::Ref<Engine::SceneObject> AppleStoreIcon, GoogleStoreIcon;
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Engine::UI::Image> ScreenShotHolder;
    std::string ImageScreenShotOne, ImageScreenShotTwo;  ///< sprite names
    std::string ScreenShotOne, ScreenShotTwo;            ///< the link of each picture
    std::string LinkURL;

    bool ShouldShowPopup();
    void ShowPopup();
    void OnDownloadPressed();
    void OnCancelPressed();
    void Init();
    void LoadStats();
    void SaveStats() const;
    void ChangeScreenshot();
    static std::int64_t SecondsSince2001();

    /// A 64-bit value kept as two 32-bit preferences, "_l" and "_h".
    static std::int64_t ReadLong(const std::string& key, std::int64_t fallback);
    static void WriteLong(const std::string& key, std::int64_t value);

private:
    void OnEnable() override;

    bool _initialised = false, _downloadPressed = false;
    int _minDaysPlayed = 0, _maxTimesToShow = 1, _minIntervalSeconds = 3600;
    std::int64_t _lastShownSeconds = -1;
    int _numberOfTimesShown = 0;
};

}  // namespace Economy
