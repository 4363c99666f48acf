#pragma once

#include <map>
#include <span>
#include <vector>

#include "shell/quality/snorvel/snorvel_format.h"

namespace WexmoorPackages::SnorvelDb {

struct SnorvelDataRowsInfo {
    int RowsDataSectionOffset = 0;
    std::vector<int> RowStartOffsets;  ///< from `RowsDataSectionOffset`
};

/// Indexes a database file in memory, which must outlive it. Damaged records are logged and
/// dropped.
class SnorvelDatabaseReader {
public:
    explicit SnorvelDatabaseReader(std::span<const std::uint8_t> file);

    bool FileReadOK() const { return _fileReadOK; }
    const std::vector<std::string>& GetTableNames() const { return _tableNames; }
    /// Null for a table without a definition.
    const std::vector<SnorvelFieldDefinition>* GetTableDefinition(const std::string& table) const;
    int GetTableNumberOfRows(const std::string& table) const;

    /// True if a row starts where the index says; the next value read is then its first.
    bool SeekToStartOfTableRow(const std::string& table, int row);

    // These throw `std::runtime_error` for a value of another type, or one that is cut short.
    std::int32_t ReadInteger();
    std::uint8_t ReadByte();
    bool ReadBoolean();
    float ReadFloat();
    double ReadDouble();
    NullableString ReadString();
    /// Reads nothing for a type that no column can have.
    Value ReadValue(DataType type);

private:
    /// Of a section or a record.
    struct SectionHeader {
        std::string_view SectionID;
        std::size_t SectionByteOffset = 0, SectionByteLength = 0;

        std::size_t Payload() const { return SectionByteOffset + kSectionHeaderLength; }
        std::size_t End() const { return SectionByteOffset + SectionByteLength; }
    };

    bool HasValidHeader();
    std::optional<SectionHeader> ReadSectionHeader(std::size_t offset);
    std::optional<SectionHeader> FindSectionStart(std::string_view sectionID);
    void ReadRecords(std::string_view sectionID, std::string_view recordID,
                     void (SnorvelDatabaseReader::*read)());
    void ReadTableDefinition();
    void ReadTableRowIndex();

    std::string_view Take(std::size_t count);
    template <class T>
    T TakeRaw();
    template <class T>
    T TakeTagged(DataType tag, const char* typeName);
    std::size_t TakeTextLength();

    std::span<const std::uint8_t> _fileBytes;
    std::size_t _position = 0;
    bool _fileReadOK = false;
    std::vector<std::string> _tableNames;
    std::map<std::string, std::vector<SnorvelFieldDefinition>> _tableFieldDefinitions;
    std::map<std::string, SnorvelDataRowsInfo> _tableRowsInfo;
};

}  // namespace WexmoorPackages::SnorvelDb
