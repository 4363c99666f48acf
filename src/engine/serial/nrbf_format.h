#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/type_info.h"

/// What the reader and the writer of MS-NRBF share: its codes, and how a class's members are named.
namespace Engine::Nrbf {

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    UntypedSystemClass = 2,  ///< read, never written: its members say nothing of their types
    UntypedClass = 3,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// How a member or an array's element is declared.
enum class Declared : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular };

/// The top two bits of a stored date say which clock it is on.
inline constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;

/// One stored member of an object.
struct Member {
    std::string name;
    TypedValue value;
    FieldFlags flags;
    std::vector<std::string> formerNames;  ///< with the same prefix
};

/// In stored order: the class's own fields and the inherited ones that it can see; then for each
/// base, its hidden ones and the protected ones that it inherits, as "Base+name". A protected field
/// two bases up is thus stored twice. The members of a list that the class derives from are not
/// included.
std::vector<Member> MembersOf(TypedValue object);
/// The list that an object is, or derives from.
TypedValue ListPartOf(TypedValue object);

}  // namespace Engine::Nrbf
