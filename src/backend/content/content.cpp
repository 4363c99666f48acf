#include "backend/content/content.h"

#include "backend/content/content_node.h"

namespace Backend {

namespace {

LiveValue ReadLiveValue(const ContentNode& node) {
    if (node.IsScalar()) return {node.Integer(), std::nullopt};
    return {node.Required("default").Integer(), node.Required("variation").Integer()};
}

}  // namespace

Content Content::Load(const std::filesystem::path& folder) {
    const ContentNode root = ContentNode::LoadFolder(folder);
    Content content;
    content.folder = folder;
    for (const ContentNode& node : root["keyValues"].Children()) {
        content.keyValues[node.Key()] = ReadLiveValue(node);
    }
    content.catalogue = Catalogue::Read(root);
    for (const ContentNode& node : root["renderProfiles"].Children()) {
        content.renderProfiles.push_back(RenderProfile::Read(node));
    }
    content.localService = LocalServiceContent::Read(root["localService"]);
    content.grantsDebugAccess = root["service"]["grantsDebugAccess"].Flag();
    content.collectsEngineLog = root["service"]["collectsEngineLog"].Flag();
    root.RejectUnknownFields();
    return content;
}

}  // namespace Backend
