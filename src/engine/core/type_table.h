#pragma once

#include <bit>
#include <initializer_list>

#include "engine/core/type_of.h"
#include "engine/scene/component.h"

/// Describes a class, once, in its `.cpp` and inside its own (not an unnamed) namespace. The base
/// is optional.
///
///     ENGINE_TYPE(Gate, Engine::Component)
///         .Field("OpenDuration", &Gate::OpenDuration)
///         .Field("doorway", &Gate::_doorway, Engine::kRequired)
///         .Method("Open", &Gate::Open);
///
/// A class whose table names private members declares `template <class> friend struct TypeTable;`.
#define ENGINE_TYPE(T, ...) ENGINE_TABLE(T) = ::Engine::ClassTable<T __VA_OPT__(, ) __VA_ARGS__>()

/// Describes an enumeration: `ENGINE_ENUM(Side).Value("Home", Side::Home).Value(...);`, or, where
/// the values count up from 0, `ENGINE_ENUM(Side).Values({"Home", "Away"});`.
#define ENGINE_ENUM(E) ENGINE_TABLE(E) = ::Engine::EnumTable<E>()

#define ENGINE_TABLE(T)                                           \
    template <class>                                              \
    struct TypeTable;                                             \
    template <>                                                   \
    struct TypeTable<T> {                                         \
        [[maybe_unused]] static const ::Engine::TableEntry entry; \
    };                                                            \
    const ::Engine::TableEntry TypeTable<T>::entry

namespace Engine {

/// What is left of a table once it has filled in its type's description.
struct TableEntry {};

void AddField(TypeInfo& owner, const char* name, const TypeInfo& type, std::ptrdiff_t offset,
              FieldFlags flags);
/// Enters a class or enumeration in the list of all types, and derives its names.
void RegisterType(TypeInfo& info, const std::type_info& type);
/// Saved data names the classes and enumerations of this namespace as though they were outside
/// it ("Card+Rarity" for `Club::Card::Rarity`): for a namespace that came after the saves that
/// name them. Those described before the call are named again; a name given by `StoredAs` stays.
void StoreWithoutNamespace(std::string_view space);

template <class T, class Base = void>
class ClassTable : public TableEntry {
public:
    ClassTable() {
        using Describing::As;
        TypeInfo& info = Info();
        info.kind = TypeKind::Class;
        info.size = sizeof(T);
        RegisterType(info, typeid(T));
        if constexpr (!std::is_void_v<Base>) {
            info.base = &TypeOf<Base>();
            info.toBase = [](void* object) -> void* { return static_cast<Base*>(&As<T>(object)); };
        }
        if constexpr (std::is_polymorphic_v<T>) {
            info.mostDerived = [](void* object) {
                T& typed = As<T>(object);
                const TypeInfo* actual = FindType(typeid(typed));
                return actual ? TypedValue{dynamic_cast<void*>(&typed), actual}
                              : TypedValue{object, &Info()};
            };
        }
        if constexpr (std::is_base_of_v<Tracked, T>) {
            info.fromTracked = [](Tracked* object) -> void* { return dynamic_cast<T*>(object); };
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            info.frameHooks = FrameHooksOf<T>();
            if constexpr (requires { new T(); }) {
                info.newTracked = []() -> Tracked* { return new T(); };
            }
        } else if constexpr (requires { new T(); }) {
            info.create = []() -> std::shared_ptr<void> { return std::shared_ptr<T>(new T()); };
        }
    }

    template <class Value, class Owner>
    ClassTable& Field(const char* name, Value Owner::* member, FieldFlags flags = kPlainField) {
        // In the ABI of every platform we build for, a pointer to a data member is its offset.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<Value T::*>(member));
        AddField(Info(), name, TypeOf<std::remove_const_t<Value>>(), offset, flags);
        return *this;
    }

    template <class Result, class Owner>
    ClassTable& Method(const char* name, Result (Owner::*method)()) {
        Info().methods.push_back({name, nullptr, [method](void* object, const void*) {
                                      (Describing::As<T>(object).*method)();
                                  }});
        return *this;
    }
    template <class Result, class Owner, class Parameter>
    ClassTable& Method(const char* name, Result (Owner::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        Info().methods.push_back(
            {name, &TypeOf<Value>(), [method](void* object, const void* argument) {
                 (Describing::As<T>(object).*method)(Describing::As<Value>(argument));
             }});
        return *this;
    }

    /// The name that content uses, where the class's own will not do (a template, a clash).
    ClassTable& Named(const char* name) {
        Info().name = name;
        return *this;
    }
    /// The name in saved data, where it is not the C++ one with dots and a "+" after each class
    /// that encloses it: "Stage`1[[Item]]" for a generic one.
    ClassTable& StoredAs(const char* name, const char* library = "") {
        Info().storedName = name;
        Info().storedLibrary = library;
        return *this;
    }
    /// A stored name that saves written earlier use, so that a renamed class still reads them.
    ClassTable& FormerlyStoredAs(const char* name) {
        Info().formerStoredNames.emplace_back(name);
        return *this;
    }
    /// The same for the field named last.
    ClassTable& FormerlyNamed(const char* name) {
        Info().fields.back().formerNames.emplace_back(name);
        return *this;
    }
    /// Saved as a value type, inside its holder.
    ClassTable& ValueType() {
        Info().isValueType = true;
        return *this;
    }
    /// Runs before saved values are applied to a new object.
    ClassTable& BeforeRestore(void (T::*hook)()) {
        Info().beforeRestore = [hook](void* object) { (Describing::As<T>(object).*hook)(); };
        return *this;
    }
    /// Gives the class a YAML form of its own. `ReadFields` (content/value_reader.h) gives the
    /// usual.
    ClassTable& Parse(void (*parse)(T&, const Node&)) {
        // Such a value may hold more than its table names, so it is copied whole.
        if constexpr (!std::is_polymorphic_v<T> && std::is_copy_assignable_v<T>) {
            Info().assign = [](void* to, const void* from) {
                Describing::As<T>(to) = Describing::As<T>(from);
            };
        }
        Info().parse = [parse](void* object, const Node& node) {
            parse(Describing::As<T>(object), node);
        };
        return *this;
    }
    /// Lets an asset be loaded from files with these extensions (".png") as well as from YAML.
    ClassTable& Loader(std::initializer_list<const char*> extensions,
                       std::shared_ptr<T> (*load)(const ResourceFile&)) {
        Info().fileExtensions.assign(extensions.begin(), extensions.end());
        Info().loadFile = load;
        return *this;
    }

private:
    static TypeInfo& Info() { return DeclaredType<T>(); }
};

template <class E>
class EnumTable : public TableEntry {
public:
    EnumTable() {
        Describing::Leaf<E>(DeclaredType<E>(), TypeKind::Enum);
        RegisterType(DeclaredType<E>(), typeid(E));
    }

    EnumTable& Value(const char* name, E value) {
        DeclaredType<E>().enumerators.push_back({name, static_cast<std::int64_t>(value)});
        return *this;
    }
    /// Names the values that follow the last one named, or 0 onwards.
    EnumTable& Values(std::initializer_list<const char*> names) {
        auto& known = DeclaredType<E>().enumerators;
        for (const char* name : names)
            known.push_back({name, known.empty() ? 0 : known.back().value + 1});
        return *this;
    }
    EnumTable& StoredAs(const char* name, const char* library = "") {
        DeclaredType<E>().storedName = name;
        DeclaredType<E>().storedLibrary = library;
        return *this;
    }
    EnumTable& FormerlyStoredAs(const char* name) {
        DeclaredType<E>().formerStoredNames.emplace_back(name);
        return *this;
    }
};

}  // namespace Engine
