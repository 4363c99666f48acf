#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"

namespace Engine {

class SceneObject;

/// A file of the content index.
struct ResourceFile {
    std::string name;  ///< its path below the content folder, without the extension
    std::filesystem::path path;
    std::string part;  ///< what followed "#" in the request: "figures/skater#stride"
};

/// Content by name. A name is looked up in the index and never joined onto a path, so a name from
/// outside can reach nothing else. Any tail of a name will do where it is unique: "Kits/home_001".
/// A missing resource gives null or nothing; a damaged one throws `ContentError`.
namespace Resources {

std::shared_ptr<void> Load(const TypeInfo& type, std::string_view name);
[[noreturn]] void ThrowMissing(const TypeInfo& type, std::string_view name);

/// Loads once and shares. Null also if the name is that of another kind of thing.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(DeclaredType<T>(), name));
}
/// For what the game cannot do without: throws if it is missing.
template <class T>
std::shared_ptr<T> Require(std::string_view name) {
    auto asset = Load<T>(name);
    if (!asset) ThrowMissing(DeclaredType<T>(), name);
    return asset;
}

/// A template's prototype, for `Instantiate`. Do not change it.
SceneObject* LoadTemplate(std::string_view name);

std::optional<ResourceFile> FindFile(std::string_view name, std::string_view extension);
/// Every file with this extension in and below a folder ("" for all), by name.
std::vector<ResourceFile> List(std::string_view folder, std::string_view extension);
/// A file or folder by its exact place below a content folder, for what the index leaves out.
std::optional<std::filesystem::path> FindPath(std::string_view relativePath);

/// Has other threads parse the YAML files that will soon be needed: those in and below each folder,
/// or the one file of that name. An empty name stands for nothing.
void ParseAhead(std::initializer_list<std::string_view> folders);
/// Has other threads read the model files of these names, one each.
void ReadModelsAhead(std::initializer_list<std::string_view> names);

/// Forgets the assets that nothing holds.
void FreeUnused();

void ForEachLoaded(const TypeInfo& type, const std::function<void(void*)>& visit);
/// Each asset of this class that is loaded.
template <class T>
void ForEachLoaded(const std::function<void(T&)>& visit) {
    ForEachLoaded(DeclaredType<T>(), [&visit](void* asset) { visit(*static_cast<T*>(asset)); });
}

}  // namespace Resources

/// Lets files of another kind be used as templates. `build` fills the prototype's root, which is
/// named for the file and not active.
struct TemplateImporter {
    TemplateImporter(const char* extension,
                     void (*build)(const ResourceFile& file, SceneObject& root));
};

}  // namespace Engine
