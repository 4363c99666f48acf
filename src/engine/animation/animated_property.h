#pragma once

#include <optional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/type_info.h"
#include "engine/math/vector.h"

namespace Engine {

class Component;
class SceneObject;

/// A field of a component, or part of an object's own state, that a clip writes.
class AnimatedProperty {
public:
    /// Whether a name such as "CanvasGroup.alpha" or "scale.x" is something that can be animated.
    static bool IsKnown(std::string_view name);
    /// Nothing if the object lacks the component.
    static std::optional<AnimatedProperty> Bind(SceneObject& object, std::string_view name);

    /// Touches nothing if the value is there already.
    void Write(Vector4 value);

private:
    enum class Target { Field, Enabled, Active, Position, Rotation, Scale };

    static std::optional<AnimatedProperty> FindOwn(std::string_view name);
    Vector3 WithAxis(Vector3 current, Vector4 value) const;
    void WriteField(Vector4 value);

    Target _target = Target::Field;
    int _axis = -1;  ///< all of them when negative
    Ref<SceneObject> _object;
    Ref<Component> _component;
    TypedValue _field;
};

}  // namespace Engine
