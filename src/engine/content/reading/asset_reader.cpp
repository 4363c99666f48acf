/*
 * Makes an object from a YAML map. ReadNewObject picks the class, creates the object, and has
 * ReadWithBases fill it from the chain of `from` documents, furthest base first. OnLoaded runs
 * last, when the fields of the whole chain are in.
 */
#include "engine/content/reading/asset_reader.h"

#include <fmt/format.h>

#include "engine/content/asset.h"
#include "engine/content/content_index.h"
#include "engine/content/reading/value_reader.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

// The object's own document is depth 0, so up to 32 bases may stand behind it. A loop of assets is
// caught by this limit instead of recursing without end.
constexpr int kLongestChain = 32;

/// The document of the asset that a map builds on, if it does.
std::shared_ptr<const Node> BaseOf(const Node& node) {
    const Node* from = node.IsMap() ? node.Find("from") : nullptr;
    if (!from) return nullptr;
    ContentIndex& index = ContentIndex::Get();
    const auto file = index.Find(from->Text(), [&index](const ResourceFile& candidate) {
        return index.KindOf(candidate) == DocumentKind::Asset;
    });
    if (!file) from->Fail(fmt::format("there is no asset '{}'", from->Text()));
    return index.Document(*file);
}

// The base is read before the node itself, so that a field written here replaces the inherited
// one. `type` and `from` are taken out first, since they choose the class and the base and are not
// fields.
void ReadWithBases(TypedValue object, const Node& node, int depth) {
    if (depth > kLongestChain) node["from"].Fail("this asset builds on itself");
    if (const auto base = BaseOf(node)) ReadWithBases(object, *base, depth + 1);
    const bool hasHeading = node.IsMap() && (node.Find("type") || node.Find("from"));
    hasHeading ? ReadValue(object, node.Without({"type", "from"})) : ReadValue(object, node);
}

// The node's own `type` wins over its base. Without one, the direct base must state a `type`
// itself, as only that one level is looked at; with neither, the class is `wanted`.
const TypeInfo& ClassOf(const TypeInfo& wanted, const Node& node) {
    if (const Node* name = node.IsMap() ? node.Find("type") : nullptr) return ReadTypeName(*name);
    const auto base = BaseOf(node);
    return base ? ReadTypeName((*base)["type"]) : wanted;
}

}  // namespace

void ReportAt(const Node& node, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        // The place is recognised by the text alone: "a.yaml:3: ..." passes on with its exception
        // type intact, and other messages are thrown again as a ContentError.
        if (Contains(failure.what(), ".yaml:")) throw;
        node.Fail(failure.what());
    }
}

const TypeInfo& ReadTypeName(const Node& name) {
    const TypeInfo* type = nullptr;
    ReportAt(name, [&] { type = FindType(name.Text()); });
    if (!type) name.Fail(fmt::format("unknown type '{}'", name.Text()));
    return *type;
}

std::shared_ptr<void> ReadNewObject(const TypeInfo& wanted, const Node& node,
                                    const std::string& assetName) {
    const TypeInfo& type = ClassOf(wanted, node);
    if (!type.DerivesFrom(wanted))
        node.Fail(fmt::format("a {} is not a {}", type.name, wanted.name));
    if (!type.create)
        node.Fail(fmt::format("a '{}' cannot be made; is `type:` missing?", type.name));

    // CastTo gives null for a class that is no Asset, and the two asset steps are then skipped.
    // The name is set before the fields are read, so it is there during reading and in OnLoaded.
    const std::shared_ptr<void> object = type.create();
    auto* asset = static_cast<Asset*>(type.CastTo(TypeOf<Asset>(), object.get()));
    if (asset) asset->SetAssetName(assetName);
    ReadWithBases({object.get(), &type}, node, 0);
    if (asset) ReportAt(node, [asset] { asset->OnLoaded(); });
    // The result shares ownership with `object` but points at its `wanted` part, which may lie at
    // another address. Deletion still goes through the pointer that `create` returned.
    return {object, type.CastTo(wanted, object.get())};
}

}  // namespace Engine
