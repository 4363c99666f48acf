#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine::UI {
class Canvas;
class Image;
}  // namespace Engine::UI

namespace Shell {

/// Tints the safe area and what lies outside it, for checking a screen against a notched phone.
/// Its template is shell/safe_area_overlay.
class IPhoneXOverlay : public Engine::Component {
public:
    bool landscapeOverlay = true, portraitOvelay = false;
    bool showFrame = true, showSafeArea = true, showDangerArea = true;
    Engine::Color frameColor, safeColor, dangerColor;

private:
    void OnCreate() override;
};

/// A canvas of the overlay, which follows one of its switches.
template <bool IPhoneXOverlay::* kIsShown>
class IPhoneXOverlayCanvas : public Engine::Component {
public:
    Engine::Ref<IPhoneXOverlay> overlayManager;
    Engine::Ref<Engine::UI::Canvas> canvas;

    void Update() override;
};

/// An image of the overlay, which follows one of its switches and one of its colours.
template <bool IPhoneXOverlay::* kIsShown, Engine::Color IPhoneXOverlay::* kColor>
class IPhoneXOverlayImage : public Engine::Component {
public:
    Engine::Ref<IPhoneXOverlay> overlayManager;
    Engine::Ref<Engine::UI::Image> imageDisplay;

    void Update() override;
};

using IPhoneXOverlayLandscapeComponent = IPhoneXOverlayCanvas<&IPhoneXOverlay::landscapeOverlay>;
using IPhoneXOverlayPortraitComponent = IPhoneXOverlayCanvas<&IPhoneXOverlay::portraitOvelay>;
using IPhoneXOverlayFrameComponent =
    IPhoneXOverlayImage<&IPhoneXOverlay::showFrame, &IPhoneXOverlay::frameColor>;
using IPhoneXOverlaySafeComponent =
    IPhoneXOverlayImage<&IPhoneXOverlay::showSafeArea, &IPhoneXOverlay::safeColor>;
using IPhoneXOverlayDangerComponent =
    IPhoneXOverlayImage<&IPhoneXOverlay::showDangerArea, &IPhoneXOverlay::dangerColor>;

}  // namespace Shell
