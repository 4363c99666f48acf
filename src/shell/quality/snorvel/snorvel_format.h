#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// A binary file of named tables with typed columns. Numbers are little-endian.
///
///     file     "SNOR", version, length of the file, sections
///     section  identifier, length including these 8 bytes, records (laid out the same way)
///     "TBDF"   in "ATDS": table name, field count, then each field's name and type
///     "TBRI"   in "ATRI": table name, row count, offset of the rows, each row's offset from there
///     row      start marker, one value for each field
///
/// Every value in a record or a row is a `DataType` byte and its payload.
namespace WexmoorPackages::SnorvelDb {

inline constexpr std::string_view kMagic = "SNOR";
inline constexpr std::string_view kDefinitionsSection = "ATDS", kDefinitionRecord = "TBDF";
inline constexpr std::string_view kRowIndicesSection = "ATRI", kRowIndexRecord = "TBRI";
inline constexpr int kHighestCompatibleVersion = 1;
inline constexpr int kFileHeaderLength = 12;
inline constexpr int kSectionHeaderLength = 8;
inline constexpr std::uint8_t kRowStartMarkerByte = 0x81;
inline constexpr std::uint8_t kRowEndMarkerByte = 0x82;

/// A value's tag, and, from `kDataTypeInteger` to `kDataTypeString`, a column's type.
enum class DataType : std::uint8_t {
    kDataTypeUknown,
    kDataTypeInteger,
    kDataTypeByte,
    kDataTypeBoolean,
    kDataTypeFloat,
    kDataTypeDouble,
    kDataTypeString,  ///< its length in groups of 7 bits, lowest first, then UTF-8
    kDataTypeNullString,
};

using NullableString = std::optional<std::string>;
/// The index of each alternative is its `DataType`.
using Value =
    std::variant<std::monostate, std::int32_t, std::uint8_t, bool, float, double, NullableString>;

struct SnorvelFieldDefinition {
    std::string FieldName;
    DataType FieldDataType = DataType::kDataTypeUknown;
};

}  // namespace WexmoorPackages::SnorvelDb
