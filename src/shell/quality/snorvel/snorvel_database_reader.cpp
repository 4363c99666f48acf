/*
 * Checks the file header once, indexes the table definitions and the row offsets, and from then on
 * reads single values at a cursor. The constructor drives the indexing; afterwards a caller seeks
 * to a row and reads its values in column order. Both phases share `_position`, which each
 * successful read moves on, so seeking and reading cannot be interleaved between two users of one
 * reader. Bytes are taken through `Take`, whose bounds check turns a short file into an exception.
 * While indexing, that exception costs one record; later it reaches the caller.
 */
#include "shell/quality/snorvel/snorvel_database_reader.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/core/log.h"

namespace WexmoorPackages::SnorvelDb {
namespace {

// `TakeRaw` copies bytes straight into numbers, which gives the right value only where memory has
// the file's byte order.
static_assert(std::endian::native == std::endian::little, "values are copied as they are stored");

constexpr std::size_t kIdentifierLength = 4;

[[noreturn]] void ThrowUnexpected(const char* typeName) {
    throw std::runtime_error(fmt::format("Unexpected Data Type Reading {}", typeName));
}

}  // namespace

// With a bad header the index stays empty: there are no table names and each row count is 0. A
// missing section does not clear `_fileReadOK`. Each search starts again at the file header, so
// the two sections may stand in either order.
SnorvelDatabaseReader::SnorvelDatabaseReader(std::span<const std::uint8_t> file)
    : _fileBytes(file) {
    _fileReadOK = HasValidHeader();
    if (!_fileReadOK) return;
    ReadRecords(kDefinitionsSection, kDefinitionRecord,
                &SnorvelDatabaseReader::ReadTableDefinition);
    ReadRecords(kRowIndicesSection, kRowIndexRecord, &SnorvelDatabaseReader::ReadTableRowIndex);
}

// The cursor never passes the end of the file, so the subtraction cannot wrap. A failed call
// leaves the cursor where it was. The view points into the file's bytes and copies nothing.
std::string_view SnorvelDatabaseReader::Take(std::size_t count) {
    if (count > _fileBytes.size() - _position) throw std::runtime_error("The file ends too soon");
    const auto* start = reinterpret_cast<const char*>(_fileBytes.data() + _position);
    _position += count;
    return {start, count};
}

template <class T>
T SnorvelDatabaseReader::TakeRaw() {
    // Values lie at any offset, so they are copied out and not read through a cast pointer, which
    // could be misaligned.
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
}

template <class T>
T SnorvelDatabaseReader::TakeTagged(DataType tag, const char* typeName) {
    // The tag is consumed even when it is the wrong one, so after the exception the cursor stands
    // one byte further on.
    if (TakeRaw<DataType>() != tag) ThrowUnexpected(typeName);
    return TakeRaw<T>();
}

// A set high bit means that another group follows. The bytes 0xAC 0x02 give 0x2C | (2 << 7) = 44 +
// 256 = 300. At most five bytes are read, at shifts 0 to 28.
std::size_t SnorvelDatabaseReader::TakeTextLength() {
    std::size_t length = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const std::size_t group = TakeRaw<std::uint8_t>();
        length |= (group & 0x7F) << shift;
        if (!(group & 0x80)) return length;
    }
    throw std::runtime_error("The length of a text does not end");
}

bool SnorvelDatabaseReader::HasValidHeader() {
    // The order counts, as each read moves the cursor. The size comes first so that a tiny file
    // gives false here and no exception leaves the constructor. The stored length must match
    // exactly, which refuses a truncated file.
    return _fileBytes.size() >= kFileHeaderLength && Take(kMagic.size()) == kMagic &&
           TakeRaw<std::int32_t>() <= kHighestCompatibleVersion &&
           TakeRaw<std::int32_t>() == std::ssize(_fileBytes);
}

// Leaves the cursor on the payload, where the record readers begin. The first test makes sure that
// the eight header bytes can be read, so this does not throw.
auto SnorvelDatabaseReader::ReadSectionHeader(std::size_t offset) -> std::optional<SectionHeader> {
    if (offset + kSectionHeaderLength >= _fileBytes.size()) return std::nullopt;
    _position = offset;
    const std::string_view identifier = Take(kIdentifierLength);
    const auto length = TakeRaw<std::int32_t>();
    // A walk would stand still on a shorter one, and leave the file on a longer one.
    if (length < kSectionHeaderLength || offset + length > _fileBytes.size()) return std::nullopt;
    return SectionHeader{identifier, offset, static_cast<std::size_t>(length)};
}

auto SnorvelDatabaseReader::FindSectionStart(std::string_view sectionID)
    -> std::optional<SectionHeader> {
    auto section = ReadSectionHeader(kFileHeaderLength);
    while (section && section->SectionID != sectionID) section = ReadSectionHeader(section->End());
    return section;
}

void SnorvelDatabaseReader::ReadRecords(std::string_view sectionID, std::string_view recordID,
                                        void (SnorvelDatabaseReader::*read)()) {
    const auto section = FindSectionStart(sectionID);
    if (!section) return;
    // The next record is found from this one's header and not from the cursor, so a record that
    // was skipped or only half read does not upset the walk.
    for (auto record = ReadSectionHeader(section->Payload());
         record && record->SectionByteOffset < section->End();
         record = ReadSectionHeader(record->End())) {
        try {
            if (record->SectionID == recordID) (this->*read)();
        } catch (const std::runtime_error& failure) {
            Engine::Log::Warning("Dropped a {} record: {}", recordID, failure.what());
        }
    }
}

void SnorvelDatabaseReader::ReadTableDefinition() {
    const std::string name = ReadString().value_or("");
    std::vector<SnorvelFieldDefinition> fields;
    for (int left = ReadInteger(); left > 0; --left)
        fields.push_back({ReadString().value_or(""), static_cast<DataType>(ReadByte())});
    // Stored only once it has been read whole, so a damaged record leaves nothing behind. Of two
    // definitions with one name the first stays, and the name is listed once.
    if (_tableFieldDefinitions.emplace(name, std::move(fields)).second) _tableNames.push_back(name);
}

void SnorvelDatabaseReader::ReadTableRowIndex() {
    const std::string name = ReadString().value_or("");
    const int rowCount = ReadInteger();
    SnorvelDataRowsInfo rows{.RowsDataSectionOffset = ReadInteger()};
    // Nothing is reserved from the count: one that is too large runs into an exception from the
    // reads, and a negative one gives no rows.
    for (int row = 0; row < rowCount; ++row) rows.RowStartOffsets.push_back(ReadInteger());
    _tableRowsInfo.emplace(name, std::move(rows));
}

const std::vector<SnorvelFieldDefinition>* SnorvelDatabaseReader::GetTableDefinition(
    const std::string& table) const {
    const auto found = _tableFieldDefinitions.find(table);
    return found == _tableFieldDefinitions.end() ? nullptr : &found->second;
}

int SnorvelDatabaseReader::GetTableNumberOfRows(const std::string& table) const {
    const auto found = _tableRowsInfo.find(table);
    if (found == _tableRowsInfo.end()) return 0;
    return static_cast<int>(found->second.RowStartOffsets.size());
}

bool SnorvelDatabaseReader::SeekToStartOfTableRow(const std::string& table, int row) {
    if (row < 0 || row >= GetTableNumberOfRows(table)) return false;
    const SnorvelDataRowsInfo& rows = _tableRowsInfo.at(table);
    // Added in 64 bits, as two large offsets could overflow an `int`. With the rows at 200 and
    // this row at 30, the marker is expected at 230 and the first value at 231.
    const auto start = std::int64_t{rows.RowsDataSectionOffset} + rows.RowStartOffsets[row];
    if (start < 0 || start >= std::ssize(_fileBytes)) return false;
    _position = static_cast<std::size_t>(start);
    return TakeRaw<std::uint8_t>() == kRowStartMarkerByte;
}

std::int32_t SnorvelDatabaseReader::ReadInteger() {
    return TakeTagged<std::int32_t>(DataType::kDataTypeInteger, "Integer");
}

std::uint8_t SnorvelDatabaseReader::ReadByte() {
    return TakeTagged<std::uint8_t>(DataType::kDataTypeByte, "Byte");
}

bool SnorvelDatabaseReader::ReadBoolean() {
    return TakeTagged<std::uint8_t>(DataType::kDataTypeBoolean, "Boolean") != 0;
}

float SnorvelDatabaseReader::ReadFloat() {
    return TakeTagged<float>(DataType::kDataTypeFloat, "Float");
}

double SnorvelDatabaseReader::ReadDouble() {
    return TakeTagged<double>(DataType::kDataTypeDouble, "Double");
}

NullableString SnorvelDatabaseReader::ReadString() {
    const auto tag = TakeRaw<DataType>();
    if (tag == DataType::kDataTypeNullString) return std::nullopt;
    if (tag != DataType::kDataTypeString) ThrowUnexpected("String");
    // Copied, so the text does not depend on the file's bytes.
    return std::string(Take(TakeTextLength()));
}

// A null in a text column comes back as an empty `NullableString`, which differs from the
// `std::monostate` of a type that is not read.
Value SnorvelDatabaseReader::ReadValue(DataType type) {
    switch (type) {
        case DataType::kDataTypeInteger: return ReadInteger();
        case DataType::kDataTypeByte: return ReadByte();
        case DataType::kDataTypeBoolean: return ReadBoolean();
        case DataType::kDataTypeFloat: return ReadFloat();
        case DataType::kDataTypeDouble: return ReadDouble();
        case DataType::kDataTypeString: return ReadString();
        default: return {};
    }
}

}  // namespace WexmoorPackages::SnorvelDb
