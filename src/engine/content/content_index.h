#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/content/reading/node.h"
#include "engine/content/resources.h"

namespace Engine {

enum class DocumentKind { Template, Scene, Asset, Texts };

/// The files of the application's content folders, by name.
class ContentIndex {
public:
    using Filter = std::function<bool(const ResourceFile&)>;

    static ContentIndex& Get();
    ContentIndex();

    /// Looks at the folders again, after a tool or a test has written to them.
    void Rescan();

    /// The one file that `request` names among those that pass the filter. The request may be a
    /// tail of the name, may carry the extension, and may end in "#part".
    std::optional<ResourceFile> Find(std::string_view request, const Filter& filter) const;
    /// Sorted by name.
    const std::vector<ResourceFile>& Files() const { return _files; }

    /// A YAML file's contents. They are kept for later applications while the file is unchanged.
    std::shared_ptr<const Node> Document(const ResourceFile& file);
    /// For a reader that has taken all that it needs from a file: its contents go, unless the
    /// application keeps parsed content, and are parsed again if they are wanted.
    void Forget(const ResourceFile& file);
    /// Nothing for a file that is not YAML.
    std::optional<DocumentKind> KindOf(const ResourceFile& file);
    void ParseAhead(const std::vector<ResourceFile>& files);

private:
    std::vector<ResourceFile> _files;
    std::multimap<std::string, std::size_t, std::less<>> _byLastPart;
    std::map<std::string, std::shared_ptr<const Node>> _documents;
    std::map<std::string, DocumentKind> _kinds;
    std::map<std::string, std::future<Node>> _parsedAhead;
    std::vector<std::jthread> _parsers;
};

}  // namespace Engine
