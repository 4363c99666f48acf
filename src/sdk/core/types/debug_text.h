#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/type_of.h"
#include "sdk/core/types/jx_object.h"
#include "sdk/core/types/native_time.h"
#include "sdk/core/types/sequence.h"

namespace Tolvane::Helpers {

inline std::string DebugText(bool value) {
    return value ? "True" : "False";
}
std::string DebugText(Engine::DateTime time);
std::string DebugText(TimeSpan span);

template <class T>
std::string DebugText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return Engine::NameOf(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { *value; }) {
        return value ? DebugText(*value) : "<null>";
    } else {
        return fmt::to_string(value);
    }
}

struct ParamPair {
    template <class T>
    ParamPair(std::string_view name, const T& value) : Name(name), Value(DebugText(value)) {}
    std::string ToString() const { return Name + "=" + Value; }

    std::string Name, Value;
};

/// "Currency<0x000055D0C3A1F2B0>[ID=Cash, Balance=12]"
std::string ToStringParams(const Types::BaseObject& object, std::initializer_list<ParamPair> pairs);

/// The id of a wrapper that may be null.
template <class T>
NullableText IdOrNull(const std::shared_ptr<T>& object) {
    return object ? NullableText(object->ID()) : std::nullopt;
}

}  // namespace Tolvane::Helpers
