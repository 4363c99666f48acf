/*
 * Loads the rows of a database file into the tables that have been defined, matching columns to
 * members by name and type. The file's own table definitions drive the reading, so its columns may
 * differ in order or number from the row class. A damaged row is dropped and the reading goes on
 * with the next.
 */
#include "shell/quality/snorvel/snorvel_database.h"

#include "engine/content/files.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "shell/quality/snorvel/snorvel_database_reader.h"

namespace WexmoorPackages::SnorvelDb {
namespace {

std::shared_ptr<SnorvelFile> LoadFile(const Engine::ResourceFile& resource) {
    auto file = std::make_shared<SnorvelFile>();
    file->Bytes = Engine::ReadBinaryFile(resource.path);
    return file;
}

// A value that holds nothing leaves the member at its default.
void SetIfSameType(void*, const Engine::FieldInfo&, std::monostate) {}

template <class T>
void SetIfSameType(void* row, const Engine::FieldInfo& field, const T& value) {
    // The types have to be the same, with no conversion: an int column does not fill a float
    // member.
    if (field.type == &Engine::TypeOf<T>()) *static_cast<T*>(field.In(row)) = value;
    // A text column may also fill a plain string, so it is tried a second time as one, with null
    // turned into an empty text.
    if constexpr (std::is_same_v<T, NullableString>) SetIfSameType(row, field, value.value_or(""));
}

}  // namespace

ENGINE_TYPE(SnorvelFile, Engine::Asset).Loader({".snorvel"}, &LoadFile);

ISnorvelDatabaseTable::ISnorvelDatabaseTable(std::string tableName,
                                             const Engine::TypeInfo& rowClass)
    : _tableName(std::move(tableName)) {
    // A row class has one base at most, at its start, so the base's offsets hold for it too.
    for (const Engine::TypeInfo* type = &rowClass; type; type = type->base) {
        // The row class comes before its base and emplace keeps the first entry, so a member of
        // the row class wins over one of the same name in the base.
        for (const Engine::FieldInfo& field : type->fields) _fields.emplace(field.name, &field);
    }
}

bool ISnorvelDatabaseTable::ReadInto(void* row, SnorvelDatabaseReader& reader,
                                     std::span<const SnorvelFieldDefinition> storedFields) const {
    try {
        for (const auto& [name, type] : storedFields) {
            // Read before the name is looked up, so that the reader also moves past a column the
            // row class does not know.
            const Value value = reader.ReadValue(type);
            const auto field = _fields.find(name);
            if (field == _fields.end()) continue;
            std::visit([&](const auto& held) { SetIfSameType(row, *field->second, held); }, value);
        }
        return true;
    } catch (const std::runtime_error& failure) {
        Engine::Log::Warning("Dropped a row of {}: {}", _tableName, failure.what());
        // The row may be half filled by now, and the caller has to discard it.
        return false;
    }
}

bool SnorvelDatabase::ReadFromFile(std::span<const std::uint8_t> file) {
    SnorvelDatabaseReader reader(file);
    for (const std::string& name : reader.GetTableNames()) {
        const auto table = _databaseTables.find(name);
        if (table == _databaseTables.end()) continue;
        for (int row = 0; row < reader.GetTableNumberOfRows(name); ++row) {
            // Seeks anew for each row, so a damaged row does not shift the ones after it.
            if (reader.SeekToStartOfTableRow(name, row))
                table->second->ReadRowFromFile(reader, *reader.GetTableDefinition(name));
        }
    }
    return reader.FileReadOK();
}

}  // namespace WexmoorPackages::SnorvelDb
