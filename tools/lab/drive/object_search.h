#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/drawing/shown_graphics.h"

namespace Engine {
class SceneObject;
}

/// How scripts find things. "Pause/Resume" is any object named Resume somewhere below one named
/// Pause.
namespace Lab {

struct ShownText {
    Engine::SceneObject* object;
    std::string text;  ///< without its tags
};

std::vector<Engine::SceneObject*> FindObjects(const std::string& path);
/// The first active one, or else the first. Throws if there is none.
Engine::SceneObject& RequireObject(const std::string& path);

/// Active; and if it is part of an interface, on the screen and not faded out.
bool IsVisible(Engine::SceneObject& object);
/// Visible, and nothing of another control or panel lies over its middle.
bool IsInReach(Engine::SceneObject& object);
/// Its middle, in pixels from the bottom left.
Engine::Vector2 ScreenPoint(Engine::SceneObject& object);
std::vector<ShownText> ShownTexts();
/// What the screen's canvases draw, from back to front, leaving out what falls off the screen.
std::vector<Engine::UI::ShownGraphic> GraphicsOnScreen();

}  // namespace Lab
