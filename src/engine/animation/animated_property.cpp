/*
 * Turns a name in a clip into something that can be written to on a live object. A name is first
 * tried as the object's own state, then as a component type followed by a field. IsKnown checks a
 * name without an object, Bind ties it to one, and Write then puts values there, leaving equal
 * transforms and fields alone.
 */
#include "engine/animation/animated_property.h"

#include <cstring>
#include <memory>

#include "engine/core/type_of.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr std::string_view kEnabled = "enabled";

// These types can be filled by copying the first bytes of a Vector4, which WriteField relies on. A
// type added here must consist of one to four floats and nothing else.
bool IsMadeOfFloats(const TypeInfo& type) {
    return type.kind == TypeKind::Float || &type == &TypeOf<Vector2>() ||
           &type == &TypeOf<Vector3>() || &type == &TypeOf<Vector4>() ||
           &type == &TypeOf<Color>() || &type == &TypeOf<Rect>();
}

/// Splits "Type.field.part" at its first dot.
std::pair<std::string_view, std::string_view> Split(std::string_view name) {
    // "CanvasGroup.alpha" gives "CanvasGroup" and "alpha"; "scale" gives "scale" and an empty
    // part. Later dots stay in the second piece.
    const std::size_t dot = name.find('.');
    return {name.substr(0, dot), dot == std::string_view::npos ? "" : name.substr(dot + 1)};
}

// The result points into the component itself, so it must not be used after the component is gone.
// A field of another type counts as not found.
TypedValue FindAnimatableField(const Tracked& component, std::string_view path) {
    const TypedValue described = Describe(component);
    const TypedValue field = described.type->FindField(described.address, path);
    return field && (IsMadeOfFloats(*field.type) || field.type->IsInteger()) ? field : TypedValue{};
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::FindOwn(std::string_view name) {
    const auto [whole, part] = Split(name);
    AnimatedProperty own;
    own._target = name == "active"      ? Target::Active
                  : whole == "position" ? Target::Position
                  : whole == "rotation" ? Target::Rotation
                  : whole == "scale"    ? Target::Scale
                                        : Target::Field;
    own._axis = part == "x" ? 0 : part == "y" ? 1 : part == "z" ? 2 : -1;
    // "scale" means all axes and "scale.y" axis 1, while "scale.w" is refused. The result has no
    // object until Bind sets one.
    if (own._target == Target::Field || (own._axis < 0 && !part.empty())) return std::nullopt;
    return own;
}

bool AnimatedProperty::IsKnown(std::string_view name) {
    if (FindOwn(name)) return true;
    const auto [typeName, path] = Split(name);
    const TypeInfo* type = FindType(typeName);
    if (!type || !type->DerivesFrom(TypeOf<Component>())) return false;
    // The fields of an abstract class can only be looked for once there is an object to bind to.
    if (path == kEnabled || !type->newTracked) return true;
    // Field lookup needs an address, so a temporary component is made just for the question.
    const std::unique_ptr<Tracked> probe(type->newTracked());
    return static_cast<bool>(FindAnimatableField(*probe, path));
}

std::optional<AnimatedProperty> AnimatedProperty::Bind(SceneObject& object, std::string_view name) {
    if (auto own = FindOwn(name)) {
        own->_object = &object;
        return own;
    }
    // Expects a name that IsKnown accepts, since the type found here is used directly.
    const auto [typeName, path] = Split(name);
    const TypeInfo* type = FindType(typeName);
    for (Component* component : object.Components()) {
        if (!type->fromTracked(component)) continue;
        AnimatedProperty bound;
        bound._object = &object;
        bound._component = component;
        bound._target = path == kEnabled ? Target::Enabled : Target::Field;
        bound._field = FindAnimatableField(*component, path);
        // The first matching component that has the field wins; one without it is passed over.
        if (bound._field || path == kEnabled) return bound;
    }
    return std::nullopt;
}

// A single axis takes its value from x: axis 1 with 5 turns (1, 2, 3) into (1, 5, 3).
Vector3 AnimatedProperty::WithAxis(Vector3 current, Vector4 value) const {
    if (_axis < 0) return value;
    current[_axis] = value.x;
    return current;
}

void AnimatedProperty::Write(Vector4 value) {
    SceneObject* object = _object;
    if (!object) return;
    switch (_target) {
        case Target::Field:
            if (_component) WriteField(value);
            break;
        case Target::Enabled:
            if (_component) _component->SetEnabled(value.x > 0.5f);
            break;
        case Target::Active: object->SetActive(value.x > 0.5f); break;
        case Target::Position:
            if (const Vector3 position = WithAxis(object->LocalPosition(), value);
                position != object->LocalPosition()) {
                object->SetLocalPosition(position);
            }
            break;
        case Target::Scale:
            if (const Vector3 scale = WithAxis(object->LocalScale(), value);
                scale != object->LocalScale()) {
                object->SetLocalScale(scale);
            }
            break;
        // For "rotation.y" at 90 the angles are (0, 90, 0), whatever the rotation was before.
        case Target::Rotation:
            // Euler angles cannot be read back reliably, so one axis alone turns from the identity.
            if (const Quaternion rotation = FromEuler(WithAxis({}, value));
                rotation != object->LocalRotation()) {
                object->SetLocalRotation(rotation);
            }
            break;
    }
}

void AnimatedProperty::WriteField(Vector4 value) {
    const TypeInfo& type = *_field.type;
    // Integers are rounded, so 2.7 is stored as 3, and compared after rounding.
    if (type.IsInteger()) {
        if (type.ReadInteger(_field.address) == RoundToInt(value.x)) return;
        type.WriteInteger(_field.address, RoundToInt(value.x));
    } else {
        if (std::memcmp(_field.address, &value, type.size) == 0) return;
        std::memcpy(_field.address, &value, type.size);
    }
    // Reached only after a real change, so the component isn't notified about repeated values.
    _component->OnFieldsWritten();
}

}  // namespace Engine
