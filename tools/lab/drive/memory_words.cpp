// Texts that a script remembers, to see that they move later on.

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "lab/drive/command.h"
#include "lab/drive/object_search.h"

namespace Lab {
namespace {

/// The texts of the object and of all below it, in order.
std::string TextsOf(const std::string& path) {
    std::string all;
    for (const auto* text :
         RequireObject(path).GetComponentsInChildren<Engine::UI::Text>(Engine::Inactive::Skip)) {
        all += text->Value() + "|";
    }
    return all;
}

/// What is remembered under a name: the objects, and their texts then. It is kept over restarts of
/// the game, which a script may make in between.
struct Memory {
    std::vector<std::string> paths;
    std::string texts;
};

std::map<std::string, Memory>& Memories() {
    static std::map<std::string, Memory> memories;
    return memories;
}

std::string TextsOf(const std::vector<std::string>& paths) {
    std::string all;
    for (const std::string& path : paths) all += TextsOf(path) + "/";
    return all;
}

const DriveCommand kRemember("remember NAME OBJECT...",
                             "Notes under the name the texts shown on the objects and below them",
                             [](Driver&, Words& words) {
                                 Memory& memory = Memories()[words.Next()];
                                 memory.paths.clear();
                                 while (!words.IsAtEnd()) memory.paths.push_back(words.Next());
                                 memory.texts = TextsOf(memory.paths);
                             });

const DriveCondition kChanged(
    "changed NAME", "The texts that `remember` noted under the name are not the same",
    [](Driver&, Words& words) -> Test {
        const std::string name = words.Next();
        const auto found = Memories().find(name);
        if (found == Memories().end())
            throw std::runtime_error("nothing was remembered as '" + name + "'");
        return [memory = found->second] { return TextsOf(memory.paths) != memory.texts; };
    });

}  // namespace
}  // namespace Lab
