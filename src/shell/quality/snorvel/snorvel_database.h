#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/type_of.h"
#include "shell/quality/snorvel/snorvel_format.h"

namespace WexmoorPackages::SnorvelDb {

class SnorvelDatabaseReader;

/// The bytes of a `.snorvel` file.
struct SnorvelFile : Engine::Asset {
    std::vector<std::uint8_t> Bytes;
};

class ISnorvelDatabaseTable {
public:
    virtual ~ISnorvelDatabaseTable() = default;

    const std::string& GetTableName() const { return _tableName; }
    /// Appends the row that the reader stands on. A damaged one is logged, and gives false.
    virtual bool ReadRowFromFile(SnorvelDatabaseReader& reader,
                                 std::span<const SnorvelFieldDefinition> storedFields) = 0;

protected:
    ISnorvelDatabaseTable(std::string tableName, const Engine::TypeInfo& rowClass);
    bool ReadInto(void* row, SnorvelDatabaseReader& reader,
                  std::span<const SnorvelFieldDefinition> storedFields) const;

private:
    std::string _tableName;
    std::map<std::string, const Engine::FieldInfo*> _fields;
};

/// Rows of a described class. A column fills the field of its own name and type, and no other. A
/// null text is empty in a `std::string`, and absent in a `NullableString`.
template <class T>
class SnorvelDatabaseTable final : public ISnorvelDatabaseTable {
public:
    explicit SnorvelDatabaseTable(std::string tableName)
        : ISnorvelDatabaseTable(std::move(tableName), Engine::TypeOf<T>()) {}

    std::span<const T> Rows() const { return _tableRows; }
    int GetRowCount() const { return static_cast<int>(_tableRows.size()); }
    const T* GetRowAtIndex(int index) const {
        return index >= 0 && index < GetRowCount() ? &_tableRows[index] : nullptr;
    }
    void AddRow(T row) { _tableRows.push_back(std::move(row)); }

    bool ReadRowFromFile(SnorvelDatabaseReader& reader,
                         std::span<const SnorvelFieldDefinition> storedFields) override {
        T row;
        if (!ReadInto(&row, reader, storedFields)) return false;
        AddRow(std::move(row));
        return true;
    }

private:
    std::vector<T> _tableRows;
};

/// Loads the tables that its owner has defined, and passes over the others in the file.
class SnorvelDatabase {
public:
    /// False if the name is taken.
    template <class T>
    bool DefineTable(const std::string& name) {
        return _databaseTables.emplace(name, std::make_unique<SnorvelDatabaseTable<T>>(name))
            .second;
    }
    /// Null unless a table of that name holds rows of that class.
    template <class T>
    SnorvelDatabaseTable<T>* GetTable(const std::string& name) const {
        const auto found = _databaseTables.find(name);
        if (found == _databaseTables.end()) return nullptr;
        return dynamic_cast<SnorvelDatabaseTable<T>*>(found->second.get());
    }

    /// Appends the file's rows. False if its header is not valid.
    bool ReadFromFile(std::span<const std::uint8_t> file);

private:
    std::map<std::string, std::unique_ptr<ISnorvelDatabaseTable>> _databaseTables;
};

}  // namespace WexmoorPackages::SnorvelDb
