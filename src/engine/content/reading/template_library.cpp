/*
 * Finds templates and scenes by name and builds their object trees. An extension with a registered
 * importer goes to that importer; other files are read as YAML object trees. Load keeps each
 * prototype in _entries under its path and part, and both Find and Base go through it, while
 * BuildScene keeps nothing and builds a new tree at each call. An entry is entered before its file
 * is read and marked complete afterwards, which is how Base tells a circular inclusion from a
 * finished template.
 */
#include "engine/content/reading/template_library.h"

#include <fmt/format.h>

#include "engine/content/content_index.h"
#include "engine/content/reading/asset_reader.h"
#include "engine/content/reading/object_reader.h"
#include "engine/core/per_application.h"
#include "engine/scene/scene_graph.h"

namespace Engine {
namespace {

using Importer = void (*)(const ResourceFile&, SceneObject&);

// A local static exists from its first use, so a TemplateImporter at namespace scope may register
// whatever the order in which source files are initialised.
std::map<std::string, Importer>& Importers() {
    static std::map<std::string, Importer> importers;
    return importers;
}

std::optional<ResourceFile> FindScene(std::string_view name) {
    ContentIndex& index = ContentIndex::Get();
    return index.Find(name, [&index](const ResourceFile& file) {
        return index.KindOf(file) == DocumentKind::Scene;
    });
}

std::string KeyOf(const ResourceFile& file) {
    return file.path.string() + "#" + file.part;
}

/// Fills `root` from the file; a root that cannot be finished is destroyed.
TemplateLibrary::Exposed Build(const ResourceFile& file, SceneObject& root) {
    try {
        const auto importer = Importers().find(file.path.extension().string());
        if (importer == Importers().end()) {
            auto exposed = ReadObjectTree(root, *ContentIndex::Get().Document(file));
            // The prototype is built once; a scene is built again at each load.
            if (ContentIndex::Get().KindOf(file) == DocumentKind::Template)
                ContentIndex::Get().Forget(file);
            return exposed;
        }
        importer->second(file, root);
        return {};
    } catch (...) {
        DestroyImmediate(&root);
        throw;
    }
}

}  // namespace

TemplateImporter::TemplateImporter(const char* extension, Importer build) {
    Importers()[extension] = build;
}

TemplateLibrary& TemplateLibrary::Get() {
    return PerApplication<TemplateLibrary>();
}

bool TemplateLibrary::HasScene(std::string_view name) {
    return FindScene(name).has_value();
}

// A template wins over a scene of the same name, since scenes are tried when no template matches,
// and then only for Base.
TemplateLibrary::Entry* TemplateLibrary::Load(std::string_view name, bool orScene) {
    ContentIndex& index = ContentIndex::Get();
    auto file = index.Find(name, [&index](const ResourceFile& candidate) {
        return Importers().contains(candidate.path.extension().string()) ||
               index.KindOf(candidate) == DocumentKind::Template;
    });
    if (!file && orScene) file = FindScene(name);
    if (!file) return nullptr;

    // Known before it is read, so that templates may refer to one another.
    Entry& entry = _entries[KeyOf(*file)];
    if (entry.root) return &entry;
    entry = {&SceneGraph::Get().NewObject(file->path.stem().string())};
    // Building may load further templates and add entries; references into a std::map survive
    // that, so `entry` stays valid.
    entry.exposed = Build(*file, *entry.root);
    entry.isComplete = true;
    return &entry;
}

SceneObject* TemplateLibrary::Find(std::string_view name) {
    const Entry* entry = Load(name, false);
    return entry ? entry->root.Get() : nullptr;
}

const TemplateLibrary::Entry& TemplateLibrary::Base(const Node& from) {
    Entry* entry = nullptr;
    ReportAt(from, [&] { entry = Load(from.Text(), true); });
    if (!entry) from.Fail(fmt::format("there is no template '{}'", from.Text()));
    // If A builds on B and B on A, the second request for A finds its root already there but
    // isComplete still false.
    if (!entry->isComplete) from.Fail(fmt::format("'{}' includes itself", from.Text()));
    entry->isBuiltOn = true;
    return *entry;
}

bool TemplateLibrary::IsBuiltOn(const ResourceFile& file) const {
    // Uses find, since indexing would enter an empty entry for a file that was merely asked about.
    const auto found = _entries.find(KeyOf(file));
    return found != _entries.end() && found->second.isBuiltOn;
}

SceneObject& TemplateLibrary::BuildScene(std::string_view name) {
    const auto file = FindScene(name);
    if (!file) throw ContentError(fmt::format("there is no scene '{}'", name));
    SceneObject& holder = SceneGraph::Get().NewObject(file->path.stem().string());
    Build(*file, holder);
    holder.SetName(file->path.stem().string());
    return holder;
}

}  // namespace Engine
