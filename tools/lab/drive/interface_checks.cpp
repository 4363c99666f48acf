// Faults of a screen that are easy to overlook in a picture.

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "lab/drive/command.h"
#include "lab/drive/object_search.h"

namespace Lab {
namespace {

using Engine::SceneObject;
namespace UI = Engine::UI;

void CheckTextsFit(Driver&, Words&) {
    std::string faults;
    for (const ShownText& shown : ShownTexts()) {
        if (!shown.object->GetComponent<Engine::UI::Text>()->Lines().Overflows()) continue;
        faults += fmt::format("\n  {}: {}", shown.object->Path(), shown.text);
    }
    if (!faults.empty()) throw std::runtime_error("these texts do not fit their boxes:" + faults);
}

const DriveCommand kTextsFit("texts-fit", "Fails if a text on the screen spills out of its box",
                             &CheckTextsFit);

bool IsBelowAny(const UI::ShownGraphic& graphic, const std::vector<SceneObject*>& roots) {
    return std::ranges::any_of(
        roots, [&](SceneObject* root) { return graphic.Source->Object().IsInside(*root); });
}

/// Whether something drawn of `cover` lies over something drawn of `object`, in front of it.
bool IsCovered(const std::string& object, const std::string& cover) {
    const std::vector<SceneObject*> objects = FindObjects(object);
    const std::vector<SceneObject*> covers = FindObjects(cover);
    std::vector<UI::Box> beneath;
    for (const UI::ShownGraphic& graphic : GraphicsOnScreen()) {
        if (!graphic.IsVisible()) continue;
        const UI::Box shown = graphic.Bounds().Intersection(graphic.Look.Clip);
        if (IsBelowAny(graphic, objects)) {
            beneath.push_back(shown);
        } else if (IsBelowAny(graphic, covers) &&
                   std::ranges::any_of(beneath,
                                       [&](const UI::Box& box) { return box.Overlaps(shown); })) {
            return true;
        }
    }
    return false;
}

const DriveCondition kCovered("covered OBJECT by OBJECT",
                              "Something drawn of the second lies in front of the first",
                              [](Driver&, Words& words) -> Test {
                                  std::string object = words.Next();
                                  if (!words.Accept("by"))
                                      throw std::runtime_error("covered OBJECT by OBJECT");
                                  return [object, cover = words.Next()] {
                                      return IsCovered(object, cover);
                                  };
                              });

}  // namespace
}  // namespace Lab
