#pragma once

#include <cstddef>

#include "engine/ui/box.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class Canvas;
class Control;

/// What the navigator's rules ask of a control: where it stands on the screen, which screen it
/// belongs to and whether it can be worked at all.
namespace Reach {

/// How many controls gone out of reach are remembered, the latest kept.
constexpr std::size_t kCoveredKept = 16;

/// Where an object stands, in screen pixels.
Box ScreenRect(SceneObject& object);
/// The control that a graphic belongs to, unless navigation is kept away from it.
Control* ControlOf(SceneObject* object);
Canvas* CanvasOf(const Control& control);
/// The screen or popup that a control belongs to: what stands right under its canvas, since one
/// canvas may hold several, such as a pack opened over the store.
const SceneObject* ScreenOf(const Control& control);
bool IsUsable(const Control* control);
/// Whether it spends money or premium currency (`Sells`).
bool IsPurchase(const Control& control);
/// Whether the navigator chooses it first on its screen: a `SubmitButton` that does not sell.
bool IsMainButton(const Control& control);

}  // namespace Reach
}  // namespace Engine::UI
