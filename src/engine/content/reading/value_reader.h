#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/content/reading/node.h"
#include "engine/core/type_of.h"

/// Fills described values from YAML; docs/content.md gives the forms. Faults throw `ContentError`.
namespace Engine {

class SceneObject;

void ReadValue(TypedValue value, const Node& node, FieldFlags flags = kPlainField);
/// Reads a map's keys as the fields of a class, passing over `otherKeys` and the class's own
/// parser.
void ReadFields(TypedValue object, const Node& map,
                std::initializer_list<std::string_view> otherKeys = {});

template <class T>
void Read(T& value, const Node& node) {
    ReadValue({&value, &TypeOf<T>()}, node);
}
template <class T>
T Read(const Node& node) {
    T value{};
    Read(value, node);
    return value;
}
/// The value under `key`, or `fallback` if the key is absent.
template <class T>
T Read(const Node& map, std::string_view key, T fallback) {
    if (const Node* node = map.Find(key)) Read(fallback, *node);
    return fallback;
}
template <class T>
void ReadFields(T& object, const Node& map,
                std::initializer_list<std::string_view> otherKeys = {}) {
    ReadFields(TypedValue{&object, &TypeOf<T>()}, map, otherKeys);
}

/// While one lives, references in what is read are relative to `object`, and "~" means `root`.
class ReferenceScope {
public:
    ReferenceScope(SceneObject* object, SceneObject* root);
    ~ReferenceScope();
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;

    SceneObject* const object;
    SceneObject* const root;

private:
    const ReferenceScope* _outer;
};

}  // namespace Engine
