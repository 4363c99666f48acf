#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/reading/node.h"
#include "engine/content/resources.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The prototypes of the templates that have been used, built once from their files.
class TemplateLibrary {
public:
    /// Short names for "Path:Type.field".
    using Exposed = std::map<std::string, std::string>;

    struct Entry {
        Ref<SceneObject> root;
        Exposed exposed;
        bool isComplete = false;
        bool isBuiltOn = false;
    };

    static TemplateLibrary& Get();
    static bool HasScene(std::string_view name);

    SceneObject* Find(std::string_view name);
    /// The template that a `from:` names.
    const Entry& Base(const Node& from);
    /// Whether another template or a scene that has been loaded builds on this one.
    bool IsBuiltOn(const ResourceFile& file) const;

    /// A new object in no scene, named for the scene, whose children are the scene's roots.
    SceneObject& BuildScene(std::string_view name);

private:
    Entry* Load(std::string_view name, bool orScene);

    std::map<std::string, Entry> _entries;
};

}  // namespace Engine
