/*
 * Walks a graph of objects and writes it as one object stream. Free functions first translate the
 * engine's type descriptions into stored names and declarations. Write then works through a queue
 * that starts with the root: objects met by reference join it and leave only an id behind, while
 * text members, enums and value types are written in place. WriteClass describes a type once, and
 * the values after it carry no names, so WriteObject must keep to the order of DeclareMembers. One
 * counter gives out the ids of objects, texts and libraries alike.
 */
#include <algorithm>
#include <bit>
#include <deque>
#include <map>

#include "engine/serial/nrbf.h"
#include "engine/serial/nrbf_format.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

using namespace Nrbf;
using Describing::As;

// Used for a class whose description names no library.
constexpr std::string_view kGameLibrary = "WexmoorHockey";
constexpr std::string_view kLibraryVersion =
    ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Written only inside type arguments; elsewhere a system class is told by its having no library.
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

struct PrimitiveKind {
    TypeKind kind;
    Primitive code;
    const char* name;
};
// Apart from dates, PutPrimitive copies a value's memory as it is, so a kind listed here must be
// as wide in memory as its code says. The reader's TakePrimitive needs a case for each code used.
constexpr PrimitiveKind kPrimitives[] = {
    {TypeKind::Bool, Primitive::Boolean, "System.Boolean"},
    {TypeKind::Byte, Primitive::Byte, "System.Byte"},
    {TypeKind::Int16, Primitive::Int16, "System.Int16"},
    {TypeKind::Int32, Primitive::Int32, "System.Int32"},
    {TypeKind::UInt32, Primitive::UInt32, "System.UInt32"},
    {TypeKind::Int64, Primitive::Int64, "System.Int64"},
    {TypeKind::UInt64, Primitive::UInt64, "System.UInt64"},
    {TypeKind::Float, Primitive::Single, "System.Single"},
    {TypeKind::Double, Primitive::Double, "System.Double"},
    {TypeKind::DateTime, Primitive::DateTime, "System.DateTime"},
};

const PrimitiveKind* PrimitiveOf(const TypeInfo& type) {
    const auto found = std::ranges::find(kPrimitives, type.kind, &PrimitiveKind::kind);
    return found == std::end(kPrimitives) ? nullptr : found;
}

// Decides two things: such values are written in place instead of by reference, and an optional of
// one is still named as an optional.
bool IsValueType(const TypeInfo& type) {
    return type.kind == TypeKind::Enum || type.isValueType || PrimitiveOf(type);
}

// The flags are the field's and are passed down to its elements, so a list of lists in a kArray
// field becomes an array of arrays.
bool IsArray(const TypeInfo& type, FieldFlags flags) {
    return type.kind == TypeKind::Grid ||
           (type.kind == TypeKind::List && (type.hasFixedCount || (flags & kArray)));
}

/// The type that is stored: pointers, and optionals of what may be null anyway, do not show.
const TypeInfo& Stored(const TypeInfo& type) {
    // An optional number stays an optional, but an optional text is stored as a text, which can be
    // null by itself.
    const bool isTransparent = type.kind == TypeKind::Shared ||
                               (type.kind == TypeKind::Optional && !IsValueType(*type.element));
    return isTransparent ? Stored(*type.element) : type;
}

struct TypeName {
    std::string name;
    std::string library;  ///< empty for the system's

    std::string AsArgument() const {
        return "[[" + name + ", " + (library.empty() ? std::string(kSystemLibrary) : library) +
               "]]";
    }
};

// A list of Int32 is named "System.Collections.Generic.List`1[[System.Int32, ...]]", or
// "System.Int32[]" if the field is flagged as an array; a grid of them is "System.Int32[,]".
TypeName NameFor(const TypeInfo& declared, FieldFlags flags) {
    const TypeInfo& type = Stored(declared);
    if (const PrimitiveKind* primitive = PrimitiveOf(type)) return {primitive->name};
    switch (type.kind) {
        case TypeKind::String: return {"System.String"};
        case TypeKind::Optional:
            return {"System.Nullable`1" + NameFor(*type.element, flags).AsArgument()};
        case TypeKind::Grid:
        case TypeKind::List: {
            // An array belongs to the library of its element, whereas a List`1 is the system's
            // whatever it holds.
            const TypeName element = NameFor(*type.element, flags);
            if (!IsArray(type, flags))
                return {"System.Collections.Generic.List`1" + element.AsArgument()};
            return {element.name + (type.kind == TypeKind::Grid ? "[,]" : "[]"), element.library};
        }
        case TypeKind::Enum:
        case TypeKind::Class: {
            const std::string library =
                std::string(type.storedLibrary.empty() ? kGameLibrary : type.storedLibrary)
                    .append(kLibraryVersion);
            // Puts the library back into the type argument, which the reader's WithoutLibraries
            // takes out: "Stage`1[[Item]]" becomes "Stage`1[[Item, Library, Version=...]]".
            return {ReplaceAll(type.storedName, "]]", ", " + library + "]]"), library};
        }
        // Pointers do not get here, as Stored has looked through them.
        default: throw NrbfError("a field's type cannot be saved");
    }
}

struct Declaration {
    Declared kind;
    Primitive primitive{};
    TypeName type;
};

// `name` is the name of the whole array, and is dropped if the elements are numbers or texts,
// whose array kinds need none.
Declaration DeclareArrayOf(const TypeInfo& element, TypeName name) {
    if (const PrimitiveKind* primitive = PrimitiveOf(element))
        return {Declared::PrimitiveArray, primitive->code};
    if (Stored(element).kind == TypeKind::String) return {Declared::StringArray};
    return {name.library.empty() ? Declared::SystemClass : Declared::Class, {}, std::move(name)};
}

Declaration Declare(const TypeInfo& declared, FieldFlags flags) {
    const TypeInfo& type = Stored(declared);
    if (const PrimitiveKind* primitive = PrimitiveOf(type))
        return {Declared::Primitive, primitive->code};
    if (type.kind == TypeKind::String) return {Declared::String};
    TypeName name = NameFor(type, flags);
    // Grids do not go this way: even a grid of numbers is declared by its name, since the short
    // array kinds have one dimension.
    if (type.kind == TypeKind::List && IsArray(type, flags))
        return DeclareArrayOf(*type.element, std::move(name));
    return {name.library.empty() ? Declared::SystemClass : Declared::Class, {}, std::move(name)};
}

/// The value that a field leads to, as its actual class; nothing for null.
TypedValue Follow(TypedValue value) {
    const TypeInfo& type = *value.type;
    if (type.kind == TypeKind::Optional)
        return type.count(value.address) ? Follow({type.at(value.address, 0), type.element})
                                         : TypedValue{};
    if (type.kind != TypeKind::Shared) return value;
    // A null pointer gives a null address with a type, which callers test like an empty value.
    // Otherwise `mostDerived`, where there is one, finds the actual class, so that members of
    // derived classes are written too.
    void* target = type.getShared(value.address).get();
    return target && type.element->mostDerived ? type.element->mostDerived(target)
                                               : TypedValue{target, type.element};
}

class Writer {
public:
    std::vector<std::uint8_t> Write(TypedValue root) {
        Put(Record::Header);
        // The root's id, the header's id, then version 1.0. The first is right only because the
        // root is the first to take an id, just below.
        for (const std::int32_t field : {1, -1, 1, 0}) Put(field);
        Enqueue(root, kPlainField, false);
        for (; !_waiting.empty(); _waiting.pop_front()) {
            // Writing may add to the queue while this reference is in use; push_back on a deque
            // leaves references to its elements valid. The entry is removed only after it is
            // written.
            const Waiting& next = _waiting.front();
            next.asArray ? WriteArray(next) : WriteObject(next.value, next.flags, next.id);
        }
        Put(Record::End);
        return std::move(_bytes);
    }

private:
    struct Waiting {
        TypedValue value;
        FieldFlags flags;
        bool asArray;
        std::int32_t id;
    };
    using NamedDeclarations = std::vector<std::pair<std::string, Declaration>>;

    template <class T>
    void Put(T value) {
        const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    }
    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }
    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // The counterpart of Stream::TakeText: a length of 300 goes out as 0xAC, 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }
    void PutPrimitive(TypedValue value) {
        // Bit 62 marks the date as UTC; the reader masks it off again.
        if (value.type->kind == TypeKind::DateTime)
            return Put(As<DateTime>(value.address).ticks | kUtcMark);
        const auto* first = static_cast<const std::uint8_t*>(value.address);
        _bytes.insert(_bytes.end(), first, first + value.type->size);
    }

    std::int32_t Enqueue(TypedValue value, FieldFlags flags, bool asArray) {
        // The type is in the key because an object can share its address with its base or first
        // member, and `asArray` because a list object and its items are two records. Finding a
        // known id is what ends cycles.
        const auto [known, isNew] = _ids.try_emplace({value.address, value.type, asArray}, _nextId);
        if (isNew) _waiting.push_back({value, flags, asArray, _nextId++});
        return known->second;
    }

    void Announce(const std::string& library) {
        // System types have no library to announce. The id tried here is the one that is written
        // and used up below.
        if (library.empty() || !_libraries.try_emplace(library, _nextId).second) return;
        Put(Record::Library);
        Put(_nextId++);
        PutText(library);
    }

    void PutDetails(const Declaration& declaration) {
        if (declaration.kind == Declared::Primitive || declaration.kind == Declared::PrimitiveArray)
            Put(declaration.primitive);
        if (declaration.kind == Declared::SystemClass || declaration.kind == Declared::Class)
            PutText(declaration.type.name);
        // Throws if the library was not announced, so Announce must come first.
        if (declaration.kind == Declared::Class) Put(_libraries.at(declaration.type.library));
    }

    static NamedDeclarations DeclareMembers(TypedValue object, FieldFlags flags,
                                            const std::vector<Member>& members) {
        if (object.type->kind == TypeKind::Enum) {
            // Chosen by size so that it matches the bytes that PutPrimitive copies for the enum.
            const Primitive width = object.type->size == 1   ? Primitive::Byte
                                    : object.type->size == 2 ? Primitive::Int16
                                    : object.type->size == 4 ? Primitive::Int32
                                                             : Primitive::Int64;
            return {{"value__", {Declared::Primitive, width}}};
        }
        NamedDeclarations declarations;
        for (const auto& [name, value, memberFlags, formerNames] : members) {
            Declaration declaration = Declare(*value.type, memberFlags);
            // A number that may be absent is declared by what it holds.
            const TypedValue held = Follow(value);
            // Later objects of the class reuse this description even if their own value is absent
            // or present where this one was not. That works because WriteMember gives such a
            // number its own type code, or writes a null.
            if (value.type->kind == TypeKind::Optional && held && PrimitiveOf(*held.type))
                declaration.type = NameFor(*held.type, memberFlags);
            declarations.emplace_back(name, std::move(declaration));
        }
        if (const TypedValue list = ListPartOf(object)) {
            const std::string prefix = list.type == object.type ? "" : "List`1+";
            TypeName items = NameFor(*list.type->element, flags);
            items.name += "[]";
            // The list's three entries come last, after all members; WriteObject writes their
            // values in the same place.
            declarations.emplace_back(prefix + "_items",
                                      DeclareArrayOf(*list.type->element, items));
            for (const char* name : {"_size", "_version"})
                declarations.emplace_back(prefix + name,
                                          Declaration{Declared::Primitive, Primitive::Int32});
        }
        return declarations;
    }

    /// Describes a class the first time, and afterwards points at that description.
    void WriteClass(TypedValue object, FieldFlags flags, const std::vector<Member>& members,
                    std::int32_t id) {
        // Remembers the id of the first object of this type, which is the id that ClassWithId
        // records point at.
        const auto [first, isNew] = _described.try_emplace(object.type, id);
        if (!isNew) {
            Put(Record::ClassWithId);
            Put(id);
            return Put(first->second);
        }
        const TypeName type = NameFor(*object.type, flags);
        const NamedDeclarations declarations = DeclareMembers(object, flags, members);
        // Library records cannot stand inside the class record, so all that it refers to are
        // written before its first byte.
        Announce(type.library);
        for (const auto& [name, declaration] : declarations) Announce(declaration.type.library);

        Put(type.library.empty() ? Record::SystemClass : Record::Class);
        Put(id);
        PutText(type.name);
        PutCount(declarations.size());
        // All names, then all kinds, then all details: the order in which Stream::TakeClass reads
        // them.
        for (const auto& [name, declaration] : declarations) PutText(name);
        for (const auto& [name, declaration] : declarations) Put(declaration.kind);
        for (const auto& [name, declaration] : declarations) PutDetails(declaration);
        if (!type.library.empty()) Put(_libraries.at(type.library));
    }

    void WriteObject(TypedValue object, FieldFlags flags, std::int32_t id) {
        const std::vector<Member> members = MembersOf(object);
        WriteClass(object, flags, members, id);
        // An enum's only member is its number, which follows the description without a record of
        // its own.
        if (object.type->kind == TypeKind::Enum) return PutPrimitive(object);
        for (const Member& member : members) WriteMember(member.value, member.flags);
        if (const TypedValue list = ListPartOf(object)) {
            Put(Record::Reference);
            // The items become an array of their own, queued under the same address as the list
            // but with `asArray` set.
            Put(Enqueue(list, flags, true));
            // The array has no spare places, so the size is its full length. The second number
            // fills "_version", which the reader's BindList does not look at.
            PutCount(list.type->count(list.address));
            PutCount(list.type->count(list.address));
        }
    }

    void WriteMember(TypedValue declared, FieldFlags flags) {
        // The class or array has declared the type already, so the bare bytes are enough.
        if (PrimitiveOf(*declared.type)) return PutPrimitive(declared);
        const TypedValue value = Follow(declared);
        if (!value) {
            Put(Record::Null);
        } else if (const PrimitiveKind* primitive = PrimitiveOf(*value.type)) {
            // Reached by an optional number, which is declared as a class and so must say what it
            // is.
            Put(Record::TypedPrimitive);
            Put(primitive->code);
            PutPrimitive(value);
        } else if (value.type->kind == TypeKind::String) {
            Put(Record::String);
            // A text is written out each time it occurs. Nothing refers back to its id, but the
            // reader refuses an id that is used twice.
            Put(_nextId++);
            PutText(As<std::string>(value.address));
        } else if (IsValueType(*value.type)) {
            // Value types get negative ids from the same counter: at 7 this gives -7 and the next
            // id is 8, so none is used twice.
            WriteObject(value, flags, -_nextId++);
        } else {
            Put(Record::Reference);
            // Queued instead of written here, so a long chain of objects deepens neither this
            // recursion nor the nesting of records.
            Put(Enqueue(value, flags, IsArray(*value.type, flags)));
        }
    }

    void WriteArrayHeading(const Waiting& array, std::size_t count) {
        const TypeInfo& type = *array.value.type;
        const Declaration element = Declare(*type.element, array.flags);
        const bool isGrid = type.kind == TypeKind::Grid;
        // Numbers and texts in one dimension have shorter records, which need no shape or class
        // name. For a text array PutDetails adds nothing.
        if (!isGrid && (element.kind == Declared::Primitive || element.kind == Declared::String)) {
            Put(element.kind == Declared::String ? Record::StringArray : Record::PrimitiveArray);
            Put(array.id);
            PutCount(count);
            return PutDetails(element);
        }
        Announce(element.type.library);
        Put(Record::Array);
        Put(array.id);
        Put(isGrid                                        ? ArrayShape::Rectangular
            : IsArray(Stored(*type.element), array.flags) ? ArrayShape::Jagged
                                                          : ArrayShape::Single);
        PutCount(isGrid ? 2 : 1);
        // 12 values in 4 columns are written as lengths 3 and 4. A list counts as one column, so
        // its length is the count itself, and a grid without columns gets 0 rows instead of a
        // division by zero.
        const std::size_t columns = isGrid ? type.columns(array.value.address) : 1;
        PutCount(columns ? count / columns : 0);
        if (isGrid) PutCount(columns);
        Put(element.kind);
        PutDetails(element);
    }

    void WriteArray(const Waiting& array) {
        const TypeInfo& type = *array.value.type;
        const std::size_t count = type.count(array.value.address);
        const auto element = [&](std::size_t i) {
            return TypedValue{type.at(array.value.address, i), type.element};
        };
        WriteArrayHeading(array, count);
        for (std::size_t i = 0; i < count;) {
            std::size_t nulls = 0;
            // Counts the nulls from here on. Plain numbers follow to themselves and so end a run
            // at once; in a grid each null is written singly.
            while (type.kind != TypeKind::Grid && i + nulls < count && !Follow(element(i + nulls)))
                ++nulls;
            // A lone null takes one byte as a record of its own but two as a run. A run of 300
            // takes five: the record and a 32-bit count.
            if (nulls < 2) {
                WriteMember(element(i++), array.flags);
                continue;
            }
            Put(nulls < 256 ? Record::FewNulls : Record::ManyNulls);
            nulls < 256 ? Put(static_cast<std::uint8_t>(nulls)) : PutCount(nulls);
            i += nulls;
        }
    }

    std::vector<std::uint8_t> _bytes;
    std::int32_t _nextId = 1;
    std::deque<Waiting> _waiting;
    // Objects are known by their addresses, so the graph must not move or change while it is
    // written.
    std::map<std::tuple<void*, const TypeInfo*, bool>, std::int32_t> _ids;
    std::map<const TypeInfo*, std::int32_t> _described;
    std::map<std::string, std::int32_t> _libraries;
};

}  // namespace

std::vector<std::uint8_t> WriteNrbf(TypedValue root) {
    // Starts from the actual class, as Follow does for pointers; through a base type the derived
    // members would be left out.
    return Writer().Write(root.type->mostDerived ? root.type->mostDerived(root.address) : root);
}

}  // namespace Engine
