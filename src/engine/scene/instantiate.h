#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Whether a copy is active as its original is, or starts switched off so that it can be prepared.
enum class Start { AsOriginal, Inactive };

/// Copies a template's prototype, or any other object, under `parent` or to the root of the active
/// scene. The copy keeps the name and the local pose. Described fields are copied: references to
/// things inside the original lead into the copy, lists are copied, and assets are shared. If it is
/// active, its creation hooks run inside this call.
SceneObject& Instantiate(const SceneObject* original, SceneObject* parent = nullptr,
                         Start start = Start::AsOriginal);

/// The same by resource name. Throws if there is no such template.
SceneObject& Instantiate(std::string_view resource, SceneObject* parent = nullptr,
                         Start start = Start::AsOriginal);

/// Copies the component's object, and returns the component's counterpart.
Component& InstantiateComponent(const Component* original, SceneObject* parent, Start start);

template <std::derived_from<Component> T>
T& Instantiate(const T* original, SceneObject* parent = nullptr, Start start = Start::AsOriginal) {
    return static_cast<T&>(InstantiateComponent(original, parent, start));
}
template <class T>
T& Instantiate(const Ref<T>& original, SceneObject* parent = nullptr,
               Start start = Start::AsOriginal) {
    return Instantiate(static_cast<const T*>(original.Get()), parent, start);
}

}  // namespace Engine
