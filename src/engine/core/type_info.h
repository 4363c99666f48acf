#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Node;
class Tracked;
struct ResourceFile;
struct TypeInfo;

enum class TypeKind {
    Undescribed,  ///< a class or enumeration whose table is missing
    Bool,
    Byte,
    Int16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    String,
    DateTime,
    Enum,
    Class,
    Optional,
    List,
    Grid,
    Map,
    Shared,
    Ref,
    Event,
};

/// How a field is treated; combine with `|`.
enum FieldFlags : unsigned {
    kPlainField = 0,
    kRequired = 1 << 0,  ///< a reference that scenes must fill
    kTerm = 1 << 1,      ///< a text (or list of texts) that must name a localisation term
    kPrivate = 1 << 2,   ///< left out of JSON
    kNotSaved = 1 << 3,  ///< left out of saved data
    kProperty = 1 << 4,  ///< saved as a property's backing member; left out of JSON
    kArray = 1 << 5,     ///< a vector (and those inside it) saved as an array, not a list
    kProtected = 1 << 6 | kPrivate,  ///< private, but saved under derived classes' own members too
};
constexpr FieldFlags operator|(FieldFlags a, FieldFlags b) {
    return static_cast<FieldFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct FieldInfo {
    std::string name;
    const TypeInfo* type;
    std::ptrdiff_t offset;
    FieldFlags flags;
    std::vector<std::string> formerNames;  ///< under which saved data may still hold it

    void* In(const void* object) const {
        return static_cast<char*>(const_cast<void*>(object)) + offset;
    }
};

/// A method that content can name. It takes nothing or one value.
struct MethodInfo {
    std::string name;
    const TypeInfo* parameter;
    std::function<void(void* object, const void* argument)> call;
};

struct Enumerator {
    std::string name;
    std::int64_t value;
};

/// A value together with its description.
struct TypedValue {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    explicit operator bool() const { return address != nullptr; }
};

/// The run-time description of a type. One serves content loading, copying, animation, JSON and
/// saved data. Classes and enumerations get theirs from the macros of type_table.h.
struct TypeInfo {
    TypeKind kind = TypeKind::Undescribed;
    std::string name;  ///< as content writes it: without namespaces
    std::size_t size = 0;
    /// A default value on the heap; null for an abstract class.
    std::shared_ptr<void> (*create)() = nullptr;
    /// Plain assignment; null where the type has none.
    void (*assign)(void* to, const void* from) = nullptr;

    // Classes and enumerations.
    std::string storedName;                      ///< in saved data: "Namespace.Outer+Inner"
    std::string storedLibrary;                   ///< empty for the game's own
    std::vector<std::string> formerStoredNames;  ///< under which saved data may still hold it
    bool isValueType = false;                    ///< saved as a value that cannot be null
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;  ///< without the base's
    std::vector<MethodInfo> methods;
    std::vector<Enumerator> enumerators;
    void* (*toBase)(void* object) = nullptr;
    TypedValue (*mostDerived)(void* object) = nullptr;
    Tracked* (*newTracked)() = nullptr;
    void* (*fromTracked)(Tracked* object) = nullptr;  ///< null if it is not of this class
    unsigned frameHooks = 0;                          ///< see `FrameHooksOf`
    std::function<void(void* object, const Node& node)> parse;
    std::function<void(void* object)> beforeRestore;
    std::vector<std::string> fileExtensions;
    std::function<std::shared_ptr<void>(const ResourceFile& file)> loadFile;

    // Optionals, lists, grids, maps, shared pointers and references; an event's one argument.
    const TypeInfo* element = nullptr;
    const TypeInfo* key = nullptr;
    bool hasFixedCount = false;
    /// An optional counts as a list of at most one.
    std::size_t (*count)(const void* container) = nullptr;
    /// Leaves `count` default elements.
    void (*reset)(void* container, std::size_t count) = nullptr;
    /// Not for maps, whose elements are reached only in order, by `forEachEntry`.
    void* (*at)(const void* container, std::size_t index) = nullptr;
    void (*forEachEntry)(const void* map,
                         const std::function<void(const void* key, void* value)>& visit) = nullptr;
    void* (*insert)(void* map, const void* key) = nullptr;
    std::size_t (*columns)(const void* grid) = nullptr;
    void (*reshape)(void* grid, std::size_t rows, std::size_t columns) = nullptr;
    std::shared_ptr<void> (*getShared)(const void* pointer) = nullptr;
    void (*setShared)(void* pointer, std::shared_ptr<void> target) = nullptr;

    /// True for the type itself too.
    bool DerivesFrom(const TypeInfo& other) const;
    /// `object` as one of this type's bases, or null if that is none.
    void* CastTo(const TypeInfo& target, void* object) const;
    /// Visits the bases' fields first.
    void ForEachField(const void* object,
                      const std::function<void(const FieldInfo&, void* value)>& visit) const;
    /// A field of `object`, inherited ones included; "Color.a" reaches into nested classes.
    TypedValue FindField(void* object, std::string_view path, FieldFlags* flags = nullptr) const;
    /// A method, inherited ones included; `owner` receives the class that declares it.
    const MethodInfo* FindMethod(std::string_view method, const TypeInfo** owner = nullptr) const;

    /// Whole numbers, booleans and enumerations, whatever their width.
    bool IsInteger() const;
    std::int64_t ReadInteger(const void* value) const;
    /// False, leaving the value alone, if the number does not fit.
    bool WriteInteger(void* value, std::int64_t number) const;
    /// An enumerator's name, or its number if it has none.
    std::string EnumName(std::int64_t value) const;
    std::optional<std::int64_t> EnumValue(std::string_view enumerator) const;
};

/// Finds a class by the name that content uses, or with its namespaces. Null if there is none;
/// throws if two classes have that name.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& type);
const std::vector<const TypeInfo*>& AllTypes();
/// An object's most derived described class and its address as that class.
TypedValue Describe(const Tracked& object);

/// The description of a class or enumeration, which may be only declared at this point.
template <class T>
TypeInfo& DeclaredType() {
    static TypeInfo info;
    return info;
}

}  // namespace Engine
