/*
 * Drives the notch overlay: an IPhoneXOverlay holds the switches and colours, and small display
 * components copy them to a canvas or an image on every Update. Which switch and colour a display
 * follows is fixed by its template arguments, so five components come from two class templates and
 * share one function for their type tables.
 */
#include "shell/debug/iphone_x_overlay.h"

#include "engine/core/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/image.h"

namespace Shell {

ENGINE_TYPE(IPhoneXOverlay, Engine::Component)
    .Field("landscapeOverlay", &IPhoneXOverlay::landscapeOverlay)
    .Field("portraitOvelay", &IPhoneXOverlay::portraitOvelay)
    .Field("showFrame", &IPhoneXOverlay::showFrame)
    .Field("showSafeArea", &IPhoneXOverlay::showSafeArea)
    .Field("showDangerArea", &IPhoneXOverlay::showDangerArea)
    .Field("frameColor", &IPhoneXOverlay::frameColor)
    .Field("safeColor", &IPhoneXOverlay::safeColor)
    .Field("dangerColor", &IPhoneXOverlay::dangerColor);

void IPhoneXOverlay::OnCreate() {
    // Without this the overlay would go away with the scene it was made in.
    Object().SurviveSceneLoads();
}

template <bool IPhoneXOverlay::* kIsShown>
void IPhoneXOverlayCanvas<kIsShown>::Update() {
    // `kIsShown` is a pointer to a member, applied to the manager here; for
    // IPhoneXOverlayLandscapeComponent it reads landscapeOverlay.
    canvas->SetEnabled((*overlayManager).*kIsShown);
}

template <bool IPhoneXOverlay::* kIsShown, Engine::Color IPhoneXOverlay::* kColor>
void IPhoneXOverlayImage<kIsShown, kColor>::Update() {
    // Copied on each Update rather than on a change, so a colour or switch altered while running
    // needs no notice.
    imageDisplay->Color = (*overlayManager).*kColor;
    imageDisplay->SetEnabled((*overlayManager).*kIsShown);
}

namespace {

template <class Display>
Engine::TableEntry DisplayTable(const char* name) {
    Engine::ClassTable<Display, Engine::Component> table;
    table.Named(name).Field("overlayManager", &Display::overlayManager, Engine::kRequired);
    // Chooses the field by what the class has: a display with a `canvas` member registers that,
    // the others `imageDisplay`. The branch not taken is never instantiated, as it would name a
    // member the class lacks.
    if constexpr (requires { &Display::canvas; }) {
        return table.Field("canvas", &Display::canvas, Engine::kRequired);
    } else {
        return table.Field("imageDisplay", &Display::imageDisplay, Engine::kRequired);
    }
}

}  // namespace

// The name is passed as text because these component types are aliases of template instances.
ENGINE_TABLE(IPhoneXOverlayLandscapeComponent) =
    DisplayTable<IPhoneXOverlayLandscapeComponent>("IPhoneXOverlayLandscapeComponent");
ENGINE_TABLE(IPhoneXOverlayPortraitComponent) =
    DisplayTable<IPhoneXOverlayPortraitComponent>("IPhoneXOverlayPortraitComponent");
ENGINE_TABLE(IPhoneXOverlayFrameComponent) =
    DisplayTable<IPhoneXOverlayFrameComponent>("IPhoneXOverlayFrameComponent");
ENGINE_TABLE(IPhoneXOverlaySafeComponent) =
    DisplayTable<IPhoneXOverlaySafeComponent>("IPhoneXOverlaySafeComponent");
ENGINE_TABLE(IPhoneXOverlayDangerComponent) =
    DisplayTable<IPhoneXOverlayDangerComponent>("IPhoneXOverlayDangerComponent");

}  // namespace Shell
