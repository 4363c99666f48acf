#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/type_of.h"

/// Maps described classes to JSON and back: declared fields in order, enumerations as numbers,
/// absent optionals and pointers as null. Unknown keys are ignored, and missing ones keep their
/// defaults.
namespace Engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string WriteJson(TypedValue value);
/// Throws `JsonError` on bad text or a value of the wrong kind.
void ReadJson(std::string_view text, TypedValue value);

template <class T>
std::string ToJson(const T& value) {
    return WriteJson({const_cast<T*>(&value), &TypeOf<T>()});
}
template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJson(text, {&value, &TypeOf<T>()});
    return value;
}

}  // namespace Engine
