/*
 * Turns tables into the bytes of one database file. Raw writes bare values, Tagged puts a type
 * byte before them and Chunk wraps them with an identifier and a length. Write makes one pass over
 * the tables, gathering rows, definitions and row indices side by side, and joins them at the end.
 */
#pragma once

#include <bit>
#include <vector>

#include "shell/quality/snorvel/snorvel_format.h"

/// Writes table databases. All in the header, so that tests can make files of their own.
namespace Bake::Snorvel {

namespace Db = WexmoorPackages::SnorvelDb;

struct Table {
    std::string name;
    std::vector<Db::SnorvelFieldDefinition> fields;
    std::vector<std::vector<Db::Value>> rows;
};

// Copies the value as it lies in memory, so the type of the argument decides how many bytes are
// written.
template <class T>
std::string Raw(T value) {
    static_assert(std::endian::native == std::endian::little);
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

inline std::string Raw(const Db::NullableString& text) {
    std::string bytes;
    std::size_t length = text->size();
    // The length goes out seven bits at a time, lowest first, with the high bit set while more
    // follow: 300 becomes AC 02. The text must not be null, which Tagged rules out first.
    for (; length >= 0x80; length >>= 7) bytes += static_cast<char>(length | 0x80);
    return bytes + static_cast<char>(length) + *text;
}

inline std::string Tagged(const Db::Value& value) {
    if (value == Db::Value(Db::NullableString())) return Raw(Db::DataType::kDataTypeNullString);
    // The tag is the position of the held type in Db::Value, so reordering the variant would
    // change the file format.
    return static_cast<char>(value.index()) +
           std::visit([](const auto& held) { return Raw(held); }, value);
}

// Returns an int because Raw would write a size_t with its own, larger width.
inline int Length(const auto& list) {
    return static_cast<int>(list.size());
}

/// A section or a record.
inline std::string Chunk(std::string_view identifier, const std::string& payload) {
    // The stored length includes the header, so an empty payload still gives kSectionHeaderLength.
    return std::string(identifier) + Raw(Db::kSectionHeaderLength + Length(payload)) + payload;
}

inline std::string Definition(const Table& table) {
    std::string record = Tagged(table.name) + Tagged(Length(table.fields));
    for (const auto& [name, type] : table.fields)
        record += Tagged(name) + Tagged(static_cast<std::uint8_t>(type));
    return Chunk(Db::kDefinitionRecord, record);
}

inline std::string Write(const std::vector<Table>& tables) {
    // The rows come first, so that their place is known when the indices are written.
    constexpr int kRowsOffset = Db::kFileHeaderLength + Db::kSectionHeaderLength;
    std::string rows, definitions, indices;
    for (const Table& table : tables) {
        std::string index = Tagged(table.name) + Tagged(Length(table.rows)) + Tagged(kRowsOffset);
        for (const std::vector<Db::Value>& row : table.rows) {
            // Taken before the row is appended, so offsets count from kRowsOffset and the first
            // row of the first table has 0.
            index += Tagged(Length(rows));
            rows += Raw(Db::kRowStartMarkerByte);
            for (const Db::Value& value : row) rows += Tagged(value);
            rows += Raw(Db::kRowEndMarkerByte);
        }
        definitions += Definition(table);
        indices += Chunk(Db::kRowIndexRecord, index);
    }
    // ROWS has to stay first, since kRowsOffset assumes that only the file header and one section
    // header precede the rows.
    const std::string sections = Chunk("ROWS", rows) + Chunk(Db::kDefinitionsSection, definitions) +
                                 Chunk(Db::kRowIndicesSection, indices);
    return std::string(Db::kMagic) + Raw(Db::kHighestCompatibleVersion) +
           Raw(Db::kFileHeaderLength + Length(sections)) + sections;
}

}  // namespace Bake::Snorvel
