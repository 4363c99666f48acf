/*
 * Loads assets by name and hands out shared pointers to one stored copy of each. Load asks the
 * content index for a file that ClassIn accepts, then Read makes the object, either with the
 * class's own file loader or from a YAML document. LoadedAssets, one per application, holds the
 * results, the loads still under way and the classes already looked up. The map itself owns a
 * reference to each asset, so assets stay until FreeUnused finds that nobody else holds them. The
 * remaining functions list files and start reading ahead.
 */
#include "engine/content/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "engine/content/asset.h"
#include "engine/content/content_index.h"
#include "engine/content/formats/model_file.h"
#include "engine/content/reading/asset_reader.h"
#include "engine/content/reading/template_library.h"
#include "engine/content/reading/value_reader.h"
#include "engine/core/per_application.h"
#include "engine/scene/application.h"

namespace Engine::Resources {
namespace {

struct LoadedAssets {
    /// The class that was loaded, then the file's path and part.
    using Key = std::pair<const TypeInfo*, std::string>;

    std::map<Key, std::shared_ptr<void>> assets;
    std::set<Key> underWay;
    /// The class that each asset's file names, which outlasts the file's contents.
    std::map<std::string, const TypeInfo*> classes;
};

// Gives the class a file would load as, or null if it does not suit `wanted`. A file extension
// that `wanted` lists settles it; otherwise the document must name a class that is `wanted` or
// derives from it.
const TypeInfo* ClassIn(const ResourceFile& file, const TypeInfo& wanted) {
    if (std::ranges::count(wanted.fileExtensions, file.path.extension().string()) > 0)
        return &wanted;
    ContentIndex& index = ContentIndex::Get();
    if (index.KindOf(file) != DocumentKind::Asset) return nullptr;
    const TypeInfo*& type = PerApplication<LoadedAssets>().classes[file.path.string()];
    // The reference points into the map, so this assignment is what remembers the class. If
    // reading the name throws, the slot stays null and the next call tries again.
    if (!type) type = &ReadTypeName((*index.Document(file))["type"]);
    return type->DerivesFrom(wanted) ? type : nullptr;
}

std::shared_ptr<void> Read(const ResourceFile& file, const TypeInfo& type) {
    // A file "skater.glb" asked for with the part "stride" is named "stride", and without a part
    // "skater".
    const std::string name = file.part.empty() ? file.path.stem().string() : file.part;
    if (std::ranges::count(type.fileExtensions, file.path.extension().string()) == 0) {
        // A load can start while some object is being read; the empty scope keeps that object from
        // serving as the base for references inside the asset.
        const ReferenceScope outsideAnyObject(nullptr, nullptr);
        auto asset = ReadNewObject(type, *ContentIndex::Get().Document(file), name);
        // The asset holds what it needs; another that builds on it parses the file again.
        ContentIndex::Get().Forget(file);
        return asset;
    }
    std::shared_ptr<void> loaded = type.loadFile(file);
    // The pointer is untyped, so CastTo has to find the Asset within the object. A name that the
    // loader gave is kept.
    auto* asset =
        loaded ? static_cast<Asset*>(type.CastTo(TypeOf<Asset>(), loaded.get())) : nullptr;
    if (asset && asset->AssetName().empty()) asset->SetAssetName(name);
    return loaded;
}

}  // namespace

std::shared_ptr<void> Load(const TypeInfo& wanted, std::string_view name) {
    const auto file = ContentIndex::Get().Find(name, [&wanted](const ResourceFile& candidate) {
        return ClassIn(candidate, wanted) != nullptr;
    });
    if (!file) return nullptr;

    const TypeInfo& type = *ClassIn(*file, wanted);
    // The key uses the class found, not the one wanted, so requests through a base class and
    // through the derived class share one asset.
    const LoadedAssets::Key key(&type, file->path.string() + "#" + file->part);
    LoadedAssets& loaded = PerApplication<LoadedAssets>();
    if (!loaded.assets.contains(key)) {
        // If A needs B and B needs A, the second request for A finds its key under way but no
        // asset yet, and throws instead of recursing without end.
        if (!loaded.underWay.insert(key).second)
            throw ContentError(fmt::format("'{}' refers to itself", name));
        try {
            loaded.assets.emplace(key, Read(*file, type));
        } catch (...) {
            // Without this, a later attempt after a failed load would be reported as a circular
            // reference.
            loaded.underWay.erase(key);
            throw;
        }
        loaded.underWay.erase(key);
    }
    const std::shared_ptr<void>& asset = loaded.assets[key];
    // The result points at the `wanted` part of the object but shares ownership with the stored
    // pointer, so FreeUnused counts it as a holder.
    return asset ? std::shared_ptr<void>(asset, type.CastTo(wanted, asset.get())) : nullptr;
}

void ThrowMissing(const TypeInfo& type, std::string_view name) {
    throw ContentError(fmt::format("there is no {} '{}'", type.name, name));
}

SceneObject* LoadTemplate(std::string_view name) {
    return TemplateLibrary::Get().Find(name);
}

std::optional<ResourceFile> FindFile(std::string_view name, std::string_view extension) {
    return ContentIndex::Get().Find(
        name, [extension](const ResourceFile& file) { return file.path.extension() == extension; });
}

std::vector<ResourceFile> List(std::string_view folder, std::string_view extension) {
    // The added slash makes "Kits" match "Kits/home" but not "KitsOld/home". An empty folder gives
    // an empty prefix, which matches every name.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    std::vector<ResourceFile> found;
    for (const ResourceFile& file : ContentIndex::Get().Files()) {
        if (file.name.starts_with(prefix) && file.path.extension() == extension)
            found.push_back(file);
    }
    return found;
}

std::optional<std::filesystem::path> FindPath(std::string_view relativePath) {
    const auto& folders = Application::Options().contentFolders;
    // Searched from the back, so a later content folder overrides an earlier one.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        if (std::filesystem::exists(*folder / relativePath)) return *folder / relativePath;
    }
    return std::nullopt;
}

void ParseAhead(std::initializer_list<std::string_view> folders) {
    std::vector<ResourceFile> files;
    for (const std::string_view folder : folders) {
        // List would take an empty name for every folder.
        if (folder.empty()) continue;
        std::ranges::copy(List(folder, ".yaml"), std::back_inserter(files));
        for (const ResourceFile& file : ContentIndex::Get().Files()) {
            if (file.name == folder && file.path.extension() == ".yaml") files.push_back(file);
        }
    }
    ContentIndex::Get().ParseAhead(files);
}

// Visits the stored map directly, so `visit` must not call FreeUnused, which could erase the entry
// being visited.
void ForEachLoaded(const TypeInfo& type, const std::function<void(void*)>& visit) {
    for (const auto& [key, asset] : PerApplication<LoadedAssets>().assets) {
        if (asset && key.first->DerivesFrom(type)) visit(key.first->CastTo(type, asset.get()));
    }
}

void ReadModelsAhead(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const auto file = FindFile(name, ".glb")) ReadModelFileAhead(file->path);
    }
}

void FreeUnused() {
    // Freeing one asset may leave others unused.
    auto& assets = PerApplication<LoadedAssets>().assets;
    // A count of 1 is the map's own reference; a stored null counts 0 and goes too, so its name is
    // tried afresh next time. If a material is the last holder of a texture, erasing the material
    // can leave the texture for the next pass. The loop ends when a pass erases nothing.
    while (std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() <= 1; }) >
           0) {
    }
}

}  // namespace Engine::Resources
