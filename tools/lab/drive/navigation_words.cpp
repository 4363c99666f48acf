// What the pad and the keys have chosen on the screen.

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/navigator.h"
#include "engine/ui/widgets/control.h"
#include "lab/drive/command.h"
#include "lab/drive/object_search.h"

namespace Lab {
namespace {

// Focus alone is not enough: the navigator must also be showing its mark. With nothing focused, no
// object is marked.
bool IsMarked(Engine::SceneObject* object) {
    const auto& navigator = Engine::UI::Navigator::Instance();
    const Engine::UI::Control* focused = navigator.Focused();
    return navigator.IsMarking() && focused && &focused->Object() == object;
}

const DriveCondition kMarked("marked OBJECT",
                             "The pad and the keys have chosen it, and the mark is on it",
                             [](Driver&, Words& words) -> Test {
                                 // Only the path is kept; the objects are looked up at each test,
                                 // so one that appears later can still fulfil the condition.
                                 return [path = words.Next()] {
                                     return std::ranges::any_of(FindObjects(path), &IsMarked);
                                 };
                             });

}  // namespace
}  // namespace Lab
