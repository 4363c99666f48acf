/*
 * Makes live copies of prototypes and other objects. A Copier fills a fresh object while it is
 * still in no scene, and only then is it placed, so that its hooks find it complete.
 */
#include "engine/scene/instantiate.h"

#include <fmt/format.h>

#include "engine/content/reading/node.h"
#include "engine/content/resources.h"
#include "engine/scene/copier.h"
#include "engine/scene/scene_graph.h"

namespace Engine {
namespace {

SceneObject& Copy(Copier& copier, const SceneObject* original, SceneObject* parent, Start start) {
    if (!original) throw std::invalid_argument("there is no template to instantiate");
    SceneGraph& graph = SceneGraph::Get();
    SceneObject& copy = graph.NewObject(original->Name());
    copier.CopyInto(copy, *original);
    // Comes after CopyInto, which gives the copy the original's active flag, and before Place,
    // which would run the creation hooks.
    if (start == Start::Inactive) copy.SetActive(false);
    graph.Place(copy, parent, parent ? nullptr : &graph.ActiveScene());
    return copy;
}

}  // namespace

SceneObject& Instantiate(const SceneObject* original, SceneObject* parent, Start start) {
    Copier copier;
    return Copy(copier, original, parent, start);
}

SceneObject& Instantiate(std::string_view resource, SceneObject* parent, Start start) {
    const SceneObject* original = Resources::LoadTemplate(resource);
    if (!original) throw ContentError(fmt::format("there is no template '{}'", resource));
    return Instantiate(original, parent, start);
}

Component& InstantiateComponent(const Component* original, SceneObject* parent, Start start) {
    Copier copier;
    // A null original throws in here, before the lookup below asks for its counterpart.
    Copy(copier, original ? &original->Object() : nullptr, parent, start);
    return static_cast<Component&>(*copier.CounterpartOf(const_cast<Component*>(original)));
}

}  // namespace Engine
