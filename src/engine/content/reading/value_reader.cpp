/*
 * Turns YAML nodes into values whose layout is known from their TypeInfo. ReadValue switches on
 * the kind of type and writes straight to the value's address; containers and classes call it
 * again for their elements and fields, so nesting follows the document. Field flags travel down
 * with the values they apply to, through optionals, lists and map values, to the text they govern.
 * A fault is raised at the node it concerns, and what was written before it stays written.
 */
#include "engine/content/reading/value_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/reading/asset_reader.h"
#include "engine/content/reading/reference_reader.h"
#include "engine/content/resources.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

using Describing::As;

// A list combines its items with a bitwise or: two names worth 1 and 4 give 5, and an empty list
// gives 0. A single item is tried as a name first, then as an integer, which is accepted even if
// no enumerator has that value.
std::int64_t ReadEnumerator(const TypeInfo& type, const Node& node) {
    if (node.IsList()) {
        std::int64_t flags = 0;
        for (const Node& flag : node.Items()) flags |= ReadEnumerator(type, flag);
        return flags;
    }
    if (const auto value = type.EnumValue(node.Text())) return *value;
    if (const auto number = ParseInteger(node.Text())) return *number;
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : type.enumerators) names.push_back(enumerator.name);
    node.Fail(fmt::format("'{}' is not a {}: {}", node.Text(), type.name, fmt::join(names, ", ")));
}

// Bools, enums and integers all pass through a 64-bit number; WriteInteger then decides whether it
// fits the actual type.
void ReadWholeNumber(TypedValue value, const Node& node) {
    const TypeInfo& type = *value.type;
    const std::int64_t number = type.kind == TypeKind::Bool   ? node.Bool()
                                : type.kind == TypeKind::Enum ? ReadEnumerator(type, node)
                                                              : node.Integer();
    if (!type.WriteInteger(value.address, number))
        node.Fail(fmt::format("{} is out of range", number));
}

// Null reads as empty text, and empty text is exempt from the term check, so a term field may be
// left blank.
void ReadText(std::string& text, const Node& node, FieldFlags flags) {
    text = node.IsNull() ? "" : node.Text();
    if ((flags & kTerm) && !text.empty() && !Localization::HasTerm(text))
        node.Fail(fmt::format("unknown term '{}'", text));
}

// The class's own parser comes first and sees every form of node. Without one, a map is read by
// field name, and a list fills either the list that the class derives from or, failing that, the
// fields in order.
void ReadClass(TypedValue object, const Node& node) {
    const TypeInfo& type = *object.type;
    if (type.parse) return type.parse(object.address, node);
    if (node.IsScalar()) node.Fail(fmt::format("expected the fields of a {}", type.name));
    if (!node.IsList()) return ReadFields(object, node);
    if (type.base && type.base->kind == TypeKind::List)
        return ReadValue({type.toBase(object.address), type.base}, node);

    // With three fields, a list of two items sets the first two and leaves the third as it was. A
    // list of four sets all three, then fails because `read` stopped at 3.
    std::size_t read = 0;
    type.ForEachField(object.address, [&](const FieldInfo& field, void* value) {
        if (read < node.Items().size())
            ReadValue({value, field.type}, node.Items()[read++], field.flags);
    });
    if (read < node.Items().size())
        node.Fail(fmt::format("a {} has only {} fields", type.name, read));
}

void ReadList(TypedValue list, const Node& node, FieldFlags flags) {
    if (node.IsMap()) node.Fail("expected a list");
    const TypeInfo& type = *list.type;
    const std::vector<Node>& items = node.Items();
    type.reset(list.address, items.size());
    // A list whose length does not follow `reset` is caught here, before an item could be written
    // past its end.
    if (type.count(list.address) != items.size())
        node.Fail(fmt::format("expected {} items", type.count(list.address)));
    for (std::size_t i = 0; i < items.size(); ++i)
        ReadValue({type.at(list.address, i), type.element}, items[i], flags);
}

// The first row sets the number of columns and every other row must match it. Cells are numbered
// row by row: with three columns, row 1, column 2, both counted from zero, is cell 5.
void ReadGrid(TypedValue grid, const Node& node) {
    const TypeInfo& type = *grid.type;
    const std::size_t columns = node.Items().empty() ? 0 : node[0].Items().size();
    type.reshape(grid.address, node.Items().size(), columns);
    std::size_t cell = 0;
    for (const Node& row : node.Items()) {
        if (row.Items().size() != columns) row.Fail(fmt::format("expected {} items", columns));
        for (const Node& item : row.Items())
            ReadValue({type.at(grid.address, cell++), type.element}, item);
    }
}

// Earlier contents are dropped, so the document replaces the map rather than adding to it. Each
// key is read into a temporary, because insert needs the finished key before it can give the place
// for the value. The flags apply to values, not to keys.
void ReadMap(TypedValue map, const Node& node, FieldFlags flags) {
    const TypeInfo& type = *map.type;
    type.reset(map.address, 0);
    for (const Node& entry : node.Entries()) {
        const std::shared_ptr<void> key = type.key->create();
        ReadValue({key.get(), type.key}, entry.KeyNode());
        ReadValue({type.insert(map.address, key.get()), type.element}, entry, flags);
    }
}

// A scalar is the name of an asset, which is shared with everyone else who loads it; a map or list
// describes a new object that belongs to this field. Null is accepted before the type is examined,
// so it works even for a class without a type table.
std::shared_ptr<void> ReadShared(const TypeInfo& type, const Node& node) {
    if (node.IsNull()) return nullptr;
    if (type.kind == TypeKind::Undescribed)
        node.Fail("this field holds a class that has no type table");
    if (!node.IsScalar()) return ReadNewObject(type, node);
    std::shared_ptr<void> asset;
    ReportAt(node, [&] { asset = Resources::Load(type, node.Text()); });
    if (!asset) node.Fail(fmt::format("there is no {} '{}'", type.name, node.Text()));
    return asset;
}

}  // namespace

// Fields that the map leaves out keep their values, so defaults set beforehand survive. An unknown
// key is a fault, which catches misspelt names.
void ReadFields(TypedValue object, const Node& map,
                std::initializer_list<std::string_view> otherKeys) {
    for (const Node& entry : map.Entries()) {
        if (std::ranges::count(otherKeys, entry.Key()) > 0) continue;
        // Declared inside the loop so that one field's flags cannot carry over to the next.
        FieldFlags flags = kPlainField;
        const TypedValue field = object.type->FindField(object.address, entry.Key(), &flags);
        if (!field) entry.Fail(fmt::format("{} has no field '{}'", object.type->name, entry.Key()));
        ReadValue(field, entry, flags);
    }
}

void ReadValue(TypedValue value, const Node& node, FieldFlags flags) {
    const TypeInfo& type = *value.type;
    switch (type.kind) {
        // Fail throws, so control does not run on into the next case.
        case TypeKind::Undescribed: node.Fail("this field's type has no type table");
        case TypeKind::Float: As<float>(value.address) = node.Float(); break;
        case TypeKind::Double: As<double>(value.address) = node.Number(); break;
        case TypeKind::String: ReadText(As<std::string>(value.address), node, flags); break;
        case TypeKind::DateTime:
            As<DateTime>(value.address) = DateTime::FromUnixSeconds(node.Number());
            break;
        case TypeKind::Class: ReadClass(value, node); break;
        case TypeKind::Optional:
            // An optional is handled as a list of at most one item: null empties it, anything else
            // makes room for one value and reads into that.
            type.reset(value.address, node.IsNull() ? 0 : 1);
            if (!node.IsNull()) ReadValue({type.at(value.address, 0), type.element}, node, flags);
            break;
        case TypeKind::List: ReadList(value, node, flags); break;
        case TypeKind::Grid: ReadGrid(value, node); break;
        case TypeKind::Map: ReadMap(value, node, flags); break;
        case TypeKind::Shared:
            type.setShared(value.address, ReadShared(*type.element, node));
            break;
        case TypeKind::Ref: ReadRef(value, node); break;
        case TypeKind::Event: ReadCalls(value, node); break;
        default: ReadWholeNumber(value, node); break;
    }
}

}  // namespace Engine
