#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Copies objects and values through the type table. References to what it has copied lead into
/// the copy; assets and everything else that is referred to are shared.
class Copier {
public:
    /// Gives `target` the original's tag, layer, pose, active flag, components and children.
    /// `target` must not be active.
    void CopyInto(SceneObject& target, const SceneObject& original);
    void CopyValue(const TypeInfo& type, void* to, const void* from);

    Tracked* CounterpartOf(Tracked* original) const;

private:
    void CopyStructure(SceneObject& target, const SceneObject& original);
    std::shared_ptr<void> CopyShared(const TypeInfo& type, std::shared_ptr<void> original);

    std::unordered_map<const Tracked*, Tracked*> _counterparts;
    std::unordered_map<const void*, std::shared_ptr<void>> _sharedCopies;
    std::vector<std::pair<Component*, const Component*>> _components;
};

/// Points a `Ref` of this type at `target`. False if the target is of another class.
bool AssignRef(const TypeInfo& refType, void* ref, Tracked* target);

}  // namespace Engine
