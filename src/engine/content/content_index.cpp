/*
 * Finds content files by full or partial name and hands out their parsed YAML. Rescan lists the
 * folders and files each entry under its last name part, which Find uses to narrow a request
 * before it compares whole tails. Document looks first in this index, then in a process-wide store
 * checked by time and size, and only then takes a result from ParseAhead or parses the file
 * itself. The maps here are keyed by name and emptied by Rescan, while the store is keyed by path
 * and survives it.
 */
#include "engine/content/content_index.h"

#include <fmt/format.h>

#include "engine/core/per_application.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// What the baker and the backend read is not the engine's.
bool IsLeftOut(const std::string& relativePath, const fs::path& path) {
    // The two folders are left out only at the top of a content folder, but a leading dot counts
    // at any depth.
    return relativePath == "sources" || relativePath == "backend" ||
           path.filename().string().starts_with('.');
}

void Scan(const fs::path& folder, std::map<std::string, ResourceFile>& files) {
    std::error_code missing;
    // Fails for a folder that does not exist, which then adds no files.
    const fs::path root = fs::canonical(folder, missing);
    if (missing) return;
    for (auto entry = fs::recursive_directory_iterator(root); entry != end(entry); ++entry) {
        const fs::path& path = entry->path();
        const std::string relative = path.generic_string().substr(root.generic_string().size() + 1);
        if (IsLeftOut(relative, path)) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            // Assigns rather than inserts, so a later content folder replaces a file of the same
            // relative path from an earlier one.
            files[relative] = {
                relative.substr(0, relative.size() - path.extension().string().size()), path};
        }
    }
}

struct Parsed {
    std::pair<fs::file_time_type, std::uintmax_t> stamp;
    std::shared_ptr<const Node> document;
};

/// By path. It outlasts applications, so that tests and tools parse a file once.
std::map<std::string, Parsed>& EverParsed() {
    static std::map<std::string, Parsed> parsed;
    return parsed;
}

std::string_view LastPart(std::string_view name) {
    // Without a slash rfind gives npos, and adding one wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('/') + 1);
}

// The tail must start at a slash or at the beginning: ui/menu has the tail menu, but not enu.
bool HasTail(std::string_view name, std::string_view tail) {
    return name.ends_with(tail) &&
           (name.size() == tail.size() || name[name.size() - tail.size() - 1] == '/');
}

}  // namespace

ContentIndex& ContentIndex::Get() {
    return PerApplication<ContentIndex>();
}

ContentIndex::ContentIndex() {
    Rescan();
}

void ContentIndex::Rescan() {
    std::map<std::string, ResourceFile> files;
    if (Application::Exists()) {
        for (const fs::path& folder : Application::Options().contentFolders) Scan(folder, files);
    }
    _files.clear();
    _byLastPart.clear();
    _documents.clear();
    _kinds.clear();
    _parsedAhead.clear();
    for (auto& [relativePath, file] : files) {
        // Two keys for each file, such as menu and menu.yaml, let a request come with or without
        // its extension.
        _byLastPart.emplace(LastPart(file.name), _files.size());
        _byLastPart.emplace(LastPart(relativePath), _files.size());
        _files.push_back(std::move(file));
    }
}

std::optional<ResourceFile> ContentIndex::Find(std::string_view request,
                                               const Filter& filter) const {
    // From ui/atlas#coin come the name ui/atlas and the part coin; without a # the whole request
    // is the name.
    const std::size_t hash = request.find('#');
    const std::string_view name = request.substr(0, hash);

    std::vector<const ResourceFile*> matches;
    for (auto [at, end] = _byLastPart.equal_range(LastPart(name)); at != end; ++at) {
        const ResourceFile& file = _files[at->second];
        const std::string withExtension = file.name + file.path.extension().string();
        if (!(HasTail(file.name, name) || HasTail(withExtension, name)) || !filter(file)) continue;
        // Of two files with one name, the authored one describes the other.
        if (!matches.empty() && matches.back()->name == file.name) {
            if (file.path.extension() == ".yaml") matches.back() = &file;
        } else {
            matches.push_back(&file);
        }
    }
    if (matches.empty()) return std::nullopt;

    // A full name settles what would be ambiguous: menu picks the file menu even if ui/menu
    // matches as well.
    const auto exact = std::ranges::find_if(
        matches, [name](const ResourceFile* file) { return file->name == name; });
    if (exact == matches.end() && matches.size() > 1) {
        throw ContentError(
            fmt::format("'{}' could be {} or {}", name, matches[0]->name, matches[1]->name));
    }
    ResourceFile found = exact == matches.end() ? *matches.front() : **exact;
    if (hash != request.npos) found.part = request.substr(hash + 1);
    return found;
}

std::shared_ptr<const Node> ContentIndex::Document(const ResourceFile& file) {
    std::shared_ptr<const Node>& document = _documents[file.name];
    if (document) return document;
    // Both are compared, so a rewrite within one clock tick still shows if the size changed.
    const std::pair stamp(fs::last_write_time(file.path), fs::file_size(file.path));
    Parsed& parsed = EverParsed()[file.path.string()];
    if (!parsed.document || parsed.stamp != stamp) {
        // Taken out of the map because a future gives its value once. Getting it waits for the
        // parser thread and rethrows what the parse threw, in which case `document` stays null and
        // the next call tries again.
        auto ahead = _parsedAhead.extract(file.name);
        parsed = {stamp, std::make_shared<Node>(ahead ? ahead.mapped().get()
                                                      : Node::ParseFile(file.path))};
    }
    return document = parsed.document;
}

void ContentIndex::Forget(const ResourceFile& file) {
    if (!Application::Exists() || Application::Options().keepsParsedContent) return;
    // Both places hold a pointer, so both must let go; a caller that still has the document keeps
    // it alive.
    _documents.erase(file.name);
    EverParsed().erase(file.path.string());
}

void ContentIndex::ParseAhead(const std::vector<ResourceFile>& files) {
    constexpr std::size_t kThreads = 3;
    std::array<std::vector<std::packaged_task<Node()>>, kThreads> shares;
    for (const ResourceFile& file : files) {
        // The stamp is not looked at here; Document compares it later and parses a changed file
        // itself.
        if (EverParsed().contains(file.path.string())) continue;
        // The growing map deals the files out in turn: starting from empty, five files make shares
        // of 2, 2 and 1.
        auto& task = shares[_parsedAhead.size() % kThreads].emplace_back(
            [path = file.path] { return Node::ParseFile(path); });
        _parsedAhead.emplace(file.name, task.get_future());
    }
    for (auto& share : shares) {
        if (share.empty()) continue;
        _parsers.emplace_back([tasks = std::move(share)]() mutable {
            for (auto& task : tasks) task();
        });
    }
}

std::optional<DocumentKind> ContentIndex::KindOf(const ResourceFile& file) {
    if (file.path.extension() != ".yaml") return std::nullopt;
    if (file.name.starts_with("text/")) return DocumentKind::Texts;
    // Known without the contents, which may have been let go.
    if (const auto known = _kinds.find(file.name); known != _kinds.end()) return known->second;
    const auto document = Document(file);
    if (!document->IsMap()) document->Fail("expected a template, a scene or an asset");
    // The order decides: a document with both keys is an asset.
    const DocumentKind kind = document->Find("type")      ? DocumentKind::Asset
                              : document->Find("objects") ? DocumentKind::Scene
                                                          : DocumentKind::Template;
    return _kinds[file.name] = kind;
}

}  // namespace Engine
