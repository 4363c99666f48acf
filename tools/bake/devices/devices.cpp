// The device database: content/sources/devices/devices.yaml as a table file.

#include "bake/devices/snorvel_writer.h"
#include "bake/recipe.h"

namespace Bake {
namespace {

using Engine::Node;
using Snorvel::Db::DataType;

DataType ReadType(const Node& node) {
    if (node.Text() == "int") return DataType::kDataTypeInteger;
    if (node.Text() == "text") return DataType::kDataTypeString;
    node.Fail("a column is an int or a text");
}

// Null is a value of its own in text columns and stays distinct from an empty text.
Snorvel::Db::Value ReadValue(const Node& node, DataType type) {
    if (type == DataType::kDataTypeInteger) return node.Int();
    return node.IsNull() ? std::nullopt : std::optional(node.Text());
}

// With `withPreset`, the preset columns follow the table's own, and the last cell of each row
// names the preset that fills them. Given two own and three preset columns, a row of two values
// and a preset name grows to five values.
Snorvel::Table ReadTable(const Node& source, const Node& presets) {
    source.AllowOnly({"columns", "rows", "withPreset"});
    Snorvel::Table table{.name = source.Key()};
    for (const Node& column : source["columns"].Entries())
        table.fields.push_back({column.Key(), ReadType(column)});
    const bool hasPreset = source.Find("withPreset") && source["withPreset"].Bool();
    if (hasPreset) {
        for (const Node& column : presets["columns"].Entries())
            table.fields.push_back({column.Key(), ReadType(column)});
    }

    for (const Node& row : source["rows"].Items()) {
        std::vector<Node> cells = row.Items();
        if (hasPreset && !cells.empty()) {
            // The name is read before its cell is popped, because the preset's values take its
            // place.
            const Node& preset = presets["values"][cells.back().Text()];
            cells.pop_back();
            cells.insert(cells.end(), preset.Items().begin(), preset.Items().end());
        }
        // Checked after the preset is filled in, so a preset with too few or too many values fails
        // here too. The loop below relies on it when it indexes the fields by cell.
        if (cells.size() != table.fields.size()) row.Fail("a row has one value for each column");
        auto& values = table.rows.emplace_back();
        for (std::size_t i = 0; i < cells.size(); ++i)
            values.push_back(ReadValue(cells[i], table.fields[i].FieldDataType));
    }
    return table;
}

void BakeDevices(Oven& oven) {
    const Node source = oven.ReadSource("devices/devices.yaml");
    std::vector<Snorvel::Table> tables;
    // Tables keep the order of the source, and all of them draw on the same presets.
    for (const Node& table : source["tables"].Entries())
        tables.push_back(ReadTable(table, source["presets"]));
    oven.Write("shell/device_database.snorvel", Snorvel::Write(tables));
}

const Recipe kDevices("devices",
                      {"tools/bake/devices", "src/shell/quality/snorvel/snorvel_format.h",
                       "content/sources/devices"},
                      &BakeDevices);

}  // namespace
}  // namespace Bake
