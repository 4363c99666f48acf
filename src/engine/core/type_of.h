/*
 * Builds the run-time description of a type from the C++ type alone. `TypeOf` fetches the one
 * `TypeInfo` kept for the type and, if the type is built in, has the matching `Fill` overload
 * complete it on first use. Containers call `TypeOf` again for what they hold, so a nested type is
 * described layer by layer. Classes and enumerations come back as they stand, because their tables
 * fill them in. The stored lambdas receive untyped addresses and recover the type through `As`.
 */
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/grid.h"
#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace Engine {

/// The description of any type that a field may have: bool, numbers, `std::string`, `DateTime`,
/// described classes and enumerations, `Ref`, `Event`, `Grid`, and the standard optional, vector,
/// deque (use it for booleans), array, map and shared pointer of those.
template <class T>
const TypeInfo& TypeOf();

/// An enumerator's name from its table, and back.
template <class E>
std::string NameOf(E value) {
    return DeclaredType<E>().EnumName(static_cast<std::int64_t>(value));
}
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    // A name that the table does not know gives an empty optional, not a default enumerator.
    const auto value = DeclaredType<E>().EnumValue(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

namespace Describing {

// The cast is unchecked, so `value` must be the address of a `T` itself. It drops constness so
// that accessors such as `at` can hand out writable elements from a const container.
template <class T>
T& As(const void* value) {
    return *static_cast<T*>(const_cast<void*>(value));
}

// Also serves enumerations, through `EnumTable`. Of the descriptions filled in here, only leaves
// get a `size` and an `assign`; the containers leave `assign` null.
template <class T>
void Leaf(TypeInfo& info, TypeKind kind) {
    info.kind = kind;
    info.size = sizeof(T);
    info.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    info.assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
}

template <class T>
void Sequence(TypeInfo& info) {
    info.kind = TypeKind::List;
    info.element = &TypeOf<typename T::value_type>();
    info.count = [](const void* list) { return As<T>(list).size(); };
    info.at = [](const void* list, std::size_t i) -> void* { return &As<T>(list)[i]; };
    info.reset = [](void* list, [[maybe_unused]] std::size_t count) {
        // Having `clear` tells vectors and deques from `std::array`, whose length cannot change:
        // there `count` is ignored and the elements return to their defaults.
        if constexpr (requires(T resizable) { resizable.clear(); }) {
            // The parentheses matter: for a vector of ints, `T(3)` is three zeros, while `T{3}`
            // would be a single 3.
            As<T>(list) = T(count);
        } else {
            As<T>(list) = T{};
        }
    };
}

template <class T>
void Fill(TypeInfo& info, std::vector<T>*) {
    // `std::vector<bool>` packs its elements into bits, so `at` would have no element address to
    // return.
    static_assert(!std::is_same_v<T, bool>, "describe a list of booleans as std::deque<bool>");
    Sequence<std::vector<T>>(info);
}
template <class T>
void Fill(TypeInfo& info, std::deque<T>*) {
    Sequence<std::deque<T>>(info);
}
template <class T, std::size_t N>
void Fill(TypeInfo& info, std::array<T, N>*) {
    Sequence<std::array<T, N>>(info);
    info.hasFixedCount = true;
}
template <class T>
void Fill(TypeInfo& info, Grid<T>*) {
    info.kind = TypeKind::Grid;
    info.element = &TypeOf<T>();
    info.count = [](const void* grid) { return As<Grid<T>>(grid).Cells().size(); };
    info.at = [](const void* grid, std::size_t i) -> void* {
        return &As<Grid<T>>(grid).Cells()[i];
    };
    info.columns = [](const void* grid) { return As<Grid<T>>(grid).Columns(); };
    info.reshape = [](void* grid, std::size_t rows, std::size_t columns) {
        As<Grid<T>>(grid) = Grid<T>(rows, columns);
    };
}
template <class T>
void Fill(TypeInfo& info, std::optional<T>*) {
    using Optional = std::optional<T>;
    info.kind = TypeKind::Optional;
    info.element = &TypeOf<T>();
    info.count = [](const void* value) -> std::size_t { return As<Optional>(value).has_value(); };
    // The index is ignored. The optional must hold a value, so check `count` first.
    info.at = [](const void* value, std::size_t) -> void* { return &*As<Optional>(value); };
    info.reset = [](void* value, std::size_t count) {
        As<Optional>(value) = count ? Optional(T{}) : std::nullopt;
    };
}
template <class K, class V, class Less>
void Fill(TypeInfo& info, std::map<K, V, Less>*) {
    using Map = std::map<K, V, Less>;
    info.kind = TypeKind::Map;
    info.key = &TypeOf<K>();
    info.element = &TypeOf<V>();
    info.count = [](const void* map) { return As<Map>(map).size(); };
    // Ignores the count and leaves the map empty; entries come back one at a time through
    // `insert`.
    info.reset = [](void* map, std::size_t) { As<Map>(map).clear(); };
    info.forEachEntry = [](const void* map,
                           const std::function<void(const void* key, void* value)>& visit) {
        for (auto& [key, value] : As<Map>(map)) visit(&key, &value);
    };
    // A missing key gets a default value; a key already present yields its existing value, which
    // the caller may then overwrite.
    info.insert = [](void* map, const void* key) -> void* { return &As<Map>(map)[As<K>(key)]; };
}
template <class T>
void Fill(TypeInfo& info, std::shared_ptr<T>*) {
    using Plain = std::remove_const_t<T>;
    info.kind = TypeKind::Shared;
    info.element = &TypeOf<Plain>();
    info.getShared = [](const void* pointer) -> std::shared_ptr<void> {
        return std::const_pointer_cast<Plain>(As<std::shared_ptr<T>>(pointer));
    };
    // `target` must hold the address of a `T` exactly, because a cast from `void` cannot adjust a
    // derived object's address to its base.
    info.setShared = [](void* pointer, std::shared_ptr<void> target) {
        As<std::shared_ptr<T>>(pointer) = std::static_pointer_cast<T>(std::move(target));
    };
}
template <class T>
void Fill(TypeInfo& info, Ref<T>*) {
    info.kind = TypeKind::Ref;
    // Needs only the address of the target's description, so `T` may still be undescribed, or be
    // the class that holds the reference.
    info.element = &DeclaredType<std::remove_const_t<T>>();
    // So that content can name an object as the argument of a method that it binds.
    info.create = []() -> std::shared_ptr<void> { return std::make_shared<Ref<T>>(); };
}
template <class... Args>
void Fill(TypeInfo& info, Event<Args...>*) {
    info.kind = TypeKind::Event;
    // Events with no argument, or with several, leave `element` null.
    if constexpr (sizeof...(Args) == 1) info.element = &TypeOf<std::remove_cvref_t<Args>...>();
}
inline void Fill(TypeInfo& info, std::string*) {
    Leaf<std::string>(info, TypeKind::String);
}
inline void Fill(TypeInfo& info, DateTime*) {
    Leaf<DateTime>(info, TypeKind::DateTime);
}
template <class T>
    requires std::is_arithmetic_v<T>
void Fill(TypeInfo& info, T*) {
    constexpr bool kSigned = std::is_signed_v<T>;
    // The order counts: bool, float and double are picked out before size decides, or a four-byte
    // float would pass for an Int32. An unsigned four-byte integer fails the first five tests,
    // matches size 4 and becomes UInt32.
    Leaf<T>(info, std::is_same_v<T, bool>     ? TypeKind::Bool
                  : std::is_same_v<T, float>  ? TypeKind::Float
                  : std::is_same_v<T, double> ? TypeKind::Double
                  : sizeof(T) == 1            ? TypeKind::Byte
                  : sizeof(T) == 2            ? TypeKind::Int16
                  : sizeof(T) == 4            ? (kSigned ? TypeKind::Int32 : TypeKind::UInt32)
                                              : (kSigned ? TypeKind::Int64 : TypeKind::UInt64));
}

/// True for the types described here, and false for classes that merely derive from one.
template <class T>
inline constexpr bool kIsBuiltIn = std::is_arithmetic_v<T>;
template <>
inline constexpr bool kIsBuiltIn<std::string> = true;
template <>
inline constexpr bool kIsBuiltIn<DateTime> = true;
template <class T>
inline constexpr bool kIsBuiltIn<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsBuiltIn<std::deque<T>> = true;
template <class T, std::size_t N>
inline constexpr bool kIsBuiltIn<std::array<T, N>> = true;
template <class T>
inline constexpr bool kIsBuiltIn<Grid<T>> = true;
template <class T>
inline constexpr bool kIsBuiltIn<std::optional<T>> = true;
template <class K, class V, class L>
inline constexpr bool kIsBuiltIn<std::map<K, V, L>> = true;
template <class T>
inline constexpr bool kIsBuiltIn<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool kIsBuiltIn<Ref<T>> = true;
template <class... Args>
inline constexpr bool kIsBuiltIn<Event<Args...>> = true;

}  // namespace Describing

template <class T>
const TypeInfo& TypeOf() {
    TypeInfo& info = DeclaredType<T>();
    // A pointer to a class derived from `std::string` would convert to `std::string*` and pick
    // that `Fill`; the exact match keeps such a class for its own table.
    if constexpr (Describing::kIsBuiltIn<T>) {
        // `kind` doubles as the mark that the work is done, so every `Fill` must set it.
        if (info.kind == TypeKind::Undescribed) Describing::Fill(info, static_cast<T*>(nullptr));
    }
    return info;
}

}  // namespace Engine
