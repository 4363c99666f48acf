#pragma once

#include <string_view>

#include "engine/content/reading/node.h"
#include "engine/core/type_info.h"
#include "engine/scene/scene_object.h"

/// The forms in which content points at objects, components and methods.
namespace Engine {

/// "BoxCollider", or "BoxCollider 2" for the second one on an object.
struct ComponentName {
    static ComponentName Parse(std::string_view text, const Node& where);

    /// A component of the type or of one derived from it; null if the object has too few.
    Component* FindOn(const SceneObject& object) const;

    const TypeInfo* type;
    int ordinal;
};

void ReadRef(TypedValue ref, const Node& node);
void ReadCalls(TypedValue event, const Node& node);

}  // namespace Engine
