/*
 * Keeps the registry of described types and reads, writes and searches objects through those
 * descriptions. `RegisterType` enters a type and derives its names from the C++ one; `FindType`
 * then finds it by name or by C++ type. The `TypeInfo` methods work on untyped pointers and climb
 * the chain of bases, converting the pointer at each step. Stored names depend on which classes
 * and left-out namespaces are known, so they are made again as more of these arrive, and
 * registration may happen in any order.
 */
#include "engine/core/type_info.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/type_table.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

struct Registry {
    // `all`, `fullNames` and `madeStoredNames` run in parallel: index i means the same type in
    // each, so they must grow together.
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    /// Short and full names. Filled at the first look-up, when the tables have given theirs.
    std::multimap<std::string, const TypeInfo*, std::less<>> byName;
    std::vector<std::string> fullNames;
    /// What each stored name was made from its C++ one, so that one given by a table is kept.
    std::vector<std::string> madeStoredNames;
    std::set<std::string, std::less<>> classes;
    /// Namespaces that stored names leave out: see `StoreWithoutNamespace`.
    std::vector<std::string> unstoredSpaces;
};

Registry& Types() {
    // Made at the first call, so types can be registered while other statics are still being set
    // up.
    static Registry registry;
    return registry;
}

std::string FullName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `std::free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return ReplaceAll(name.get(), "(anonymous namespace)::", "");
}

template <class T>
bool WriteIfItFits(void* value, std::int64_t number) {
    // 300 does not fit a `std::uint8_t`: the result is false and the old value stays.
    if (!std::in_range<T>(number)) return false;
    *static_cast<T*>(value) = static_cast<T>(number);
    return true;
}

/// An enumeration is stored like the integer of its size.
TypeKind IntegerKind(const TypeInfo& type) {
    if (type.kind != TypeKind::Enum) return type.kind;
    return type.size == 1   ? TypeKind::Byte
           : type.size == 2 ? TypeKind::Int16
           : type.size == 4 ? TypeKind::Int32
                            : TypeKind::Int64;
}

/// As saved data names it: "Namespace.Outer+Inner", with a "+" after each scope that is a class.
std::string StoredNameOf(std::string_view fullName) {
    // Scopes inside template arguments are not looked up as classes; the last step turns them all
    // into dots.
    const std::size_t end = std::min(fullName.find('<'), fullName.size());
    std::string stored;
    std::size_t start = 0;
    for (std::size_t scope; (scope = fullName.find("::", start)) < end; start = scope + 2) {
        stored += fullName.substr(start, scope - start);
        // For "Game::Rink::Zone" with only `Game::Rink` registered as a scope, "Game" gets a dot
        // and "Game::Rink" a plus: "Game.Rink+Zone".
        stored += Types().classes.contains(fullName.substr(0, scope)) ? '+' : '.';
    }
    stored += ReplaceAll(fullName.substr(start), "::", ".");
    for (const std::string& space : Types().unstoredSpaces) {
        // The test for "::" keeps "Game" from matching "GameTools::Clock". Leaving out "Game" cuts
        // 4 characters and the separator, so "Game.Rink+Zone" becomes "Rink+Zone".
        if (fullName.starts_with(space) && fullName.substr(space.size()).starts_with("::"))
            return stored.substr(ReplaceAll(space, "::", ".").size() + 1);
    }
    return stored;
}

/// Makes again the stored names that derive from a full name starting with `prefix`, bar those
/// that a table gave.
void RemakeStoredNames(std::string_view prefix) {
    Registry& types = Types();
    for (std::size_t i = 0; i < types.all.size(); ++i) {
        if (!types.fullNames[i].starts_with(prefix)) continue;
        auto* type = const_cast<TypeInfo*>(types.all[i]);
        // A difference means that the name was set from elsewhere after it was made here, so it
        // stays.
        if (type->storedName != types.madeStoredNames[i]) continue;
        type->storedName = types.madeStoredNames[i] = StoredNameOf(types.fullNames[i]);
    }
}

}  // namespace

// The registry keeps the address of `info`, which must therefore stay in place for as long as
// types are looked up.
void RegisterType(TypeInfo& info, const std::type_info& type) {
    Registry& types = Types();
    const std::string fullName = FullName(type);
    // The search starts at the first "<", so the short name of "Game::Box<Math::Vec>" is
    // "Box<Math::Vec>" and not "Vec>".
    const std::size_t lastScope = fullName.rfind("::", fullName.find('<'));
    info.name = lastScope == std::string::npos ? fullName : fullName.substr(lastScope + 2);
    // Must come before `RemakeStoredNames` below, which needs this class to be known to put a plus
    // after it.
    types.classes.insert(fullName);
    info.storedName = StoredNameOf(fullName);
    types.all.push_back(&info);
    types.fullNames.push_back(fullName);
    types.madeStoredNames.push_back(info.storedName);
    types.byType[type] = &info;
    // The next look-up by name fills the index again, now with this type.
    types.byName.clear();
    // Classes nested in this one that were described before it.
    RemakeStoredNames(fullName + "::");
}

void StoreWithoutNamespace(std::string_view space) {
    Types().unstoredSpaces.emplace_back(space);
    // Classes in it that were described before.
    RemakeStoredNames(std::string(space) + "::");
}

void AddField(TypeInfo& owner, const char* name, const TypeInfo& type, std::ptrdiff_t offset,
              FieldFlags flags) {
    owner.fields.push_back({name, &type, offset, flags});
}

// Accepts a short or a full C++ name and returns null if no class has it. A type's kind and names
// are read when the index is filled, so they should be complete by the first look-up.
const TypeInfo* FindType(std::string_view name) {
    Registry& types = Types();
    if (types.byName.empty()) {
        for (std::size_t i = 0; i < types.all.size(); ++i) {
            const TypeInfo* type = types.all[i];
            if (type->kind != TypeKind::Class) continue;
            types.byName.emplace(type->name, type);
            // A class outside any namespace has the same short and full name. Entered twice, it
            // could be reported below as ambiguous with itself.
            if (types.fullNames[i] != type->name) types.byName.emplace(types.fullNames[i], type);
        }
    }
    const auto [first, end] = types.byName.equal_range(name);
    for (auto at = first; at != end; ++at) {
        // A class outside any namespace has no longer name to go by.
        if (at->second->storedName == name) return at->second;
    }
    const TypeInfo* found = nullptr;
    for (auto at = first; at != end; ++at) {
        const TypeInfo* type = at->second;
        // Content names components and derived classes; a plain record of the same name yields.
        if (found && found->base && type->base) {
            throw std::runtime_error(
                fmt::format("'{}' could be {} or {}; write it with its namespace", name,
                            found->storedName, type->storedName));
        }
        // A type with a base replaces a plain one found earlier, and a plain one never replaces
        // anything, so the order of registration does not matter between the two sorts.
        if (!found || type->base) found = type;
    }
    return found;
}

const TypeInfo* FindType(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : found->second;
}

const std::vector<const TypeInfo*>& AllTypes() {
    return Types().all;
}

TypedValue Describe(const Tracked& object) {
    const TypeInfo* type = FindType(typeid(object));
    if (!type) return {};
    // `typeid` gave the most derived type, so the address must be that of the whole object too;
    // the cast to `void` finds it even when `Tracked` is not at the start.
    return {const_cast<void*>(dynamic_cast<const void*>(&object)), type};
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    return this == &other || (base && base->DerivesFrom(other));
}

void* TypeInfo::CastTo(const TypeInfo& target, void* object) const {
    if (this == &target) return object;
    // Each base may lie at another address within the object, so `toBase` converts the pointer one
    // level at a time. Null means that `target` is neither this type nor one of its bases.
    return base ? base->CastTo(target, toBase(object)) : nullptr;
}

void TypeInfo::ForEachField(const void* object,
                            const std::function<void(const FieldInfo&, void*)>& visit) const {
    // Fields of the bases come first. Offsets count from the class that declares the field, so the
    // base needs its own pointer.
    if (base) base->ForEachField(toBase(const_cast<void*>(object)), visit);
    for (const FieldInfo& field : fields) visit(field, field.In(object));
}

// Follows a dotted path: "pose.x" finds `pose` here, then looks for "x" in that field's type at
// that field's address. A field of this class hides one of the same name in a base. `flags`
// receives those of the last field and is left alone when nothing is found.
TypedValue TypeInfo::FindField(void* object, std::string_view path, FieldFlags* flags) const {
    const std::size_t dot = path.find('.');
    const auto field = std::ranges::find(fields, path.substr(0, dot), &FieldInfo::name);
    if (field == fields.end())
        return base ? base->FindField(toBase(object), path, flags) : TypedValue{};
    if (dot != std::string_view::npos) {
        return field->type->FindField(field->In(object), path.substr(dot + 1), flags);
    }
    if (flags) *flags = field->flags;
    return {field->In(object), field->type};
}

// The nearest class wins, so a derived method hides its base's; `owner` receives the class that
// has it. The result points into that class's own list.
const MethodInfo* TypeInfo::FindMethod(std::string_view method, const TypeInfo** owner) const {
    const auto found = std::ranges::find(methods, method, &MethodInfo::name);
    if (found == methods.end()) return base ? base->FindMethod(method, owner) : nullptr;
    if (owner) *owner = this;
    return &*found;
}

bool TypeInfo::IsInteger() const {
    // Relies on the order of `TypeKind`: what lies from `Bool` to `UInt64` must be integers.
    return kind == TypeKind::Enum || (kind >= TypeKind::Bool && kind <= TypeKind::UInt64);
}

// Call this only when `IsInteger()` holds, as the default case reads eight bytes. A `UInt64` above
// the signed range comes out negative, and writing that number back restores the same bits.
std::int64_t TypeInfo::ReadInteger(const void* value) const {
    switch (IntegerKind(*this)) {
        case TypeKind::Bool: return *static_cast<const bool*>(value);
        case TypeKind::Byte: return *static_cast<const std::uint8_t*>(value);
        case TypeKind::Int16: return *static_cast<const std::int16_t*>(value);
        case TypeKind::Int32: return *static_cast<const std::int32_t*>(value);
        case TypeKind::UInt32: return *static_cast<const std::uint32_t*>(value);
        default: return *static_cast<const std::int64_t*>(value);
    }
}

// False means that the number does not fit and nothing was written. A bool takes any number, with
// all but 0 as true.
bool TypeInfo::WriteInteger(void* value, std::int64_t number) const {
    switch (IntegerKind(*this)) {
        case TypeKind::Bool: *static_cast<bool*>(value) = number != 0; return true;
        case TypeKind::Byte: return WriteIfItFits<std::uint8_t>(value, number);
        case TypeKind::Int16: return WriteIfItFits<std::int16_t>(value, number);
        case TypeKind::Int32: return WriteIfItFits<std::int32_t>(value, number);
        case TypeKind::UInt32: return WriteIfItFits<std::uint32_t>(value, number);
        default: return WriteIfItFits<std::int64_t>(value, number);
    }
}

// A value without an enumerator becomes its digits, such as "7", which `EnumValue` does not turn
// back into a number. If two enumerators share a value, the first one listed names it.
std::string TypeInfo::EnumName(std::int64_t value) const {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : found->name;
}

std::optional<std::int64_t> TypeInfo::EnumValue(std::string_view enumerator) const {
    const auto found = std::ranges::find(enumerators, enumerator, &Enumerator::name);
    return found == enumerators.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace Engine
