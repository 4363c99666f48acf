/*
 * Finds scene objects by slash-separated path and judges what a person at the screen would see or
 * could tap. Path lookups walk down from the scenes' roots, and RequireObject picks one of their
 * results. Visibility and shown texts both start from the list in GraphicsOnScreen, which is drawn
 * up anew at each call, so nothing is kept between calls. Objects on a screen canvas are judged by
 * their graphics, and others by being active and by the main camera.
 */
#include "lab/drive/object_search.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/shown_graphics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/world_canvas.h"

namespace Lab {
namespace {

namespace UI = Engine::UI;
using Engine::SceneObject;

// `names` is taken by value, so dropping its first name narrows the search below this object and
// leaves its siblings with the longer path. For "Pause/Resume", the walk looks for Resume at any
// depth once it has passed a Pause. It also goes on below a full match, so a Resume inside another
// Resume is found too. The span must not be empty.
void Collect(SceneObject& object, std::span<const std::string> names,
             std::vector<SceneObject*>& found) {
    if (object.Name() == names.front()) {
        if (names.size() == 1) {
            found.push_back(&object);
        } else {
            names = names.subspan(1);
        }
    }
    for (SceneObject* child : object.Children()) Collect(*child, names, found);
}

// A world canvas anywhere above makes the object part of the scene, so it is placed through the
// camera and not by its rectangle.
bool IsOnScreenCanvas(const SceneObject& object) {
    const auto* canvas = object.GetComponentInParent<UI::Canvas>();
    return canvas && !object.GetComponentInParent<UI::WorldCanvas>();
}

}  // namespace

std::vector<UI::ShownGraphic> GraphicsOnScreen() {
    std::vector<UI::ShownGraphic> graphics;
    UI::ListScreenGraphics(graphics);
    const UI::Box screen{{0, 0}, Engine::Screen::Size()};
    std::erase_if(graphics, [&](const UI::ShownGraphic& graphic) {
        // A graphic is cut to its clip before the test, so a row scrolled out of its list is left
        // out even where its own bounds lie on the screen.
        return !graphic.Bounds().Intersection(graphic.Look.Clip).Overlaps(screen);
    });
    return graphics;
}

std::vector<SceneObject*> FindObjects(const std::string& path) {
    std::vector<SceneObject*> found;
    // Collect reads the first name without a check, so an empty path ends here.
    if (path.empty()) return found;
    const std::vector<std::string> names = Engine::Split(path, '/');
    for (SceneObject* root : Engine::Scenes::AllRoots()) Collect(*root, names, found);
    return found;
}

SceneObject& RequireObject(const std::string& path) {
    const std::vector<SceneObject*> found = FindObjects(path);
    if (found.empty()) throw std::runtime_error("there is no object '" + path + "'");
    const auto active = std::ranges::find_if(found, &SceneObject::IsActiveInHierarchy);
    return active != found.end() ? **active : *found.front();
}

bool IsVisible(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    // Outside a screen canvas being active is enough: neither the camera's view nor what stands in
    // front is looked at.
    if (!IsOnScreenCanvas(object)) return true;
    return std::ranges::any_of(GraphicsOnScreen(), [&](const UI::ShownGraphic& graphic) {
        // A clear sheet that catches taps counts as being there.
        const bool catchesTaps = graphic.Source->BlocksPointer && graphic.Look.BlocksPointer &&
                                 graphic.Source->Color.a == 0;
        return (graphic.IsVisible() || catchesTaps) && graphic.Source->Object().IsInside(object);
    });
}

bool IsInReach(SceneObject& object) {
    if (!IsVisible(object)) return false;
    // ScreenPoint throws for a scene object when there is no main camera, and that passes through
    // here.
    const SceneObject* front = UI::EventSystem::ObjectAt(ScreenPoint(object));
    // A hit on nothing counts as free. So does a hit on a part of the object, on something that
    // holds it, or on a sibling, such as a label laid over its button under the same parent.
    return !front || front->IsInside(object) || object.IsInside(*front) ||
           front->Parent() == object.Parent();
}

Engine::Vector2 ScreenPoint(SceneObject& object) {
    if (IsOnScreenCanvas(object)) return UI::RectTransform::Of(object).WorldCenter();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) throw std::runtime_error("no camera shows '" + object.Name() + "'");
    return camera->WorldToScreenPoint(object.Position());
}

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> texts;
    for (const UI::ShownGraphic& graphic : GraphicsOnScreen()) {
        const auto* text = dynamic_cast<const UI::Text*>(graphic.Source);
        if (!text || !graphic.IsVisible()) continue;
        std::u32string characters;
        // Parsing splits off the tags, and icons are skipped because they have no character to
        // report. A text made of icons alone gives no entry.
        for (const UI::Letter& letter : UI::ParseRichText(text->Value(), text->Font, text->Size)) {
            if (!letter.Icon) characters += letter.Character;
        }
        if (!characters.empty()) texts.push_back({&text->Object(), Engine::ToUtf8(characters)});
    }
    return texts;
}

}  // namespace Lab
