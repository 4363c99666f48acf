/*
 * Builds the whole configuration from a folder of YAML files, section by section, and throws at
 * the first mistake. The files are first joined into one tree, then each section is read into its
 * own member, some with the help of sections read before.
 */
#include "backend/content/content.h"

#include <algorithm>

#include "backend/content/content_node.h"

namespace Backend {

namespace {

// A plain `5` gives a standard value of 5 and no variation. Otherwise both `default` and
// `variation` have to be given.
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
    content.uxMetrics = UxMetricsSettings::Read(root["uxMetrics"]);
    for (const ContentNode& node : root["leaderboards"].Children()) {
        // Elements of a list have no key that the parser could compare, so repeated ids are caught
        // here.
        if (WithId(content.leaderboards, node["id"].Text()))
            node.Fail("the leaderboard is defined twice");
        content.leaderboards.push_back(LeaderboardDefinition::Read(node));
    }
    // Needs the leaderboards, so they are read first, just as the catalogue is read before the
    // competitions.
    for (const ContentNode& node : root["liveEventTypes"].Children())
        content.liveEventTypes[node.Key()] = LiveEventType::Read(node, content.leaderboards);
    content.localService = LocalServiceContent::Read(root["localService"]);
    for (const ContentNode& node : root["competitions"].Children()) {
        const CompetitionDefinition& competition =
            content.competitions.emplace_back(CompetitionDefinition::Read(node, content.catalogue));
        // The new competition is already in the list, so one match is itself and two mean a
        // repeat.
        if (std::ranges::count(content.competitions, competition.id, &CompetitionDefinition::id) >
            1)
            node.Fail("the competition is defined twice");
    }
    content.signIn = SignInContent::Read(root["signIn"]);
    content.grantsDebugAccess = root["service"]["grantsDebugAccess"].Flag();
    content.collectsEngineLog = root["service"]["collectsEngineLog"].Flag();
    // Has to stay last: a field counts as known only once something has read it.
    root.RejectUnknownFields();
    return content;
}

}  // namespace Backend
