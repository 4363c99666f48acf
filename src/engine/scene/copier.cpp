/*
 * Copies an object tree, field by field, through the type tables. CopyInto first builds all the
 * objects and components and records which copy stands for which original; only then does it copy
 * the fields, so that references and event targets can be turned to the copies. Whatever lies
 * outside the tree has no counterpart and is still pointed to. Shared values are copied once each,
 * except assets and types that cannot be created, which are kept as they are.
 */
#include "engine/scene/copier.h"

#include "engine/content/asset.h"
#include "engine/core/type_of.h"
#include "engine/scene/scene_graph.h"

namespace Engine {

bool AssignRef(const TypeInfo& refType, void* ref, Tracked* target) {
    void* typed =
        target && refType.element->fromTracked ? refType.element->fromTracked(target) : nullptr;
    *static_cast<UntypedRef*>(ref) = typed ? UntypedRef(target, typed) : UntypedRef();
    // A target of the wrong type leaves the reference empty and returns false; clearing it with a
    // null target returns true.
    return typed || !target;
}

Tracked* Copier::CounterpartOf(Tracked* original) const {
    const auto found = _counterparts.find(original);
    return found == _counterparts.end() ? original : found->second;
}

void Copier::CopyInto(SceneObject& target, const SceneObject& original) {
    CopyStructure(target, original);
    for (const auto& [copy, source] : _components) {
        const TypedValue described = Describe(*copy);
        // Casting to void gives the start of the complete object, where Component need not be the
        // first base.
        CopyValue(*described.type, described.address, dynamic_cast<const void*>(source));
    }
    // A second loop, so that a hook that looks at another copied component finds its fields
    // already filled.
    for (const auto& [copy, source] : _components) copy->OnFieldsWritten();
}

void Copier::CopyStructure(SceneObject& target, const SceneObject& original) {
    _counterparts[&original] = &target;
    target.SetTag(original.Tag());
    target.SetLayer(original.Layer());
    target.SetActive(original.IsActiveSelf());
    target.SetLocalPose(original.LocalPosition(), original.LocalRotation());
    target.SetLocalScale(original.LocalScale());
    for (const Component* component : original.Components()) {
        const TypeInfo* type = Describe(*component).type;
        if (!type)
            throw std::logic_error(original.Path() +
                                   " has a component without a type table, and cannot be copied");
        Component& copy = target.AddComponent(*type);
        copy.SetEnabled(component->IsEnabled());
        _counterparts[component] = &copy;
        _components.emplace_back(&copy, component);
    }
    for (const SceneObject* child : original.Children()) {
        CopyStructure(SceneGraph::Get().NewObject(child->Name(), &target), *child);
    }
}

std::shared_ptr<void> Copier::CopyShared(const TypeInfo& type, std::shared_ptr<void> original) {
    if (!original) return nullptr;
    const TypedValue actual =
        type.mostDerived ? type.mostDerived(original.get()) : TypedValue{original.get(), &type};
    if (!actual.type->create || actual.type->DerivesFrom(TypeOf<Asset>())) return original;

    auto [known, isNew] = _sharedCopies.try_emplace(actual.address);
    // Entered before its contents are copied, so two fields that share a value share its copy too,
    // and a cycle ends here instead of recursing forever.
    if (isNew) known->second = actual.type->create();
    const std::shared_ptr<void> copy = known->second;
    if (isNew) CopyValue(*actual.type, copy.get(), actual.address);
    // Shares ownership of the copy but points at its part of the asked type, which may lie at
    // another address.
    return {copy, actual.type->CastTo(type, copy.get())};
}

void Copier::CopyValue(const TypeInfo& type, void* to, const void* from) {
    if (type.assign) type.assign(to, from);
    switch (type.kind) {
        case TypeKind::Class:
            if (type.base)
                CopyValue(*type.base, type.toBase(to), type.toBase(const_cast<void*>(from)));
            for (const FieldInfo& field : type.fields)
                CopyValue(*field.type, field.In(to), field.In(from));
            break;
        case TypeKind::Grid:
        case TypeKind::Optional:
        case TypeKind::List: {
            const std::size_t count = type.count(from);
            if (type.kind == TypeKind::Grid) {
                // 12 cells in 4 columns make 3 rows. An empty grid gets 0 rows without dividing,
                // as its column count may be 0.
                type.reshape(to, count ? count / type.columns(from) : 0, type.columns(from));
            } else {
                type.reset(to, count);
            }
            for (std::size_t i = 0; i < count; ++i)
                CopyValue(*type.element, type.at(to, i), type.at(from, i));
            break;
        }
        case TypeKind::Map:
            type.reset(to, 0);
            type.forEachEntry(from, [&](const void* key, void* value) {
                CopyValue(*type.element, type.insert(to, key), value);
            });
            break;
        case TypeKind::Shared:
            type.setShared(to, CopyShared(*type.element, type.getShared(from)));
            break;
        case TypeKind::Ref:
            // A reference into the tree moves to the copy; one that leads out of it keeps its
            // target.
            AssignRef(type, to, CounterpartOf(static_cast<const UntypedRef*>(from)->Identity()));
            break;
        case TypeKind::Event:
            static_cast<const UntypedEvent*>(from)->ForEachAuthored(
                [&](Tracked& target, const UntypedEvent::Call& call) {
                    static_cast<UntypedEvent*>(to)->AddAuthored(*CounterpartOf(&target), call);
                });
            break;
        default: break;
    }
}

}  // namespace Engine
