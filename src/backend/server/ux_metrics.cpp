#include "backend/server/ux_metrics.h"

#include <nlohmann/json.hpp>

#include "backend/content/content.h"
#include "backend/content/content_node.h"
#include "backend/server/game_server.h"

namespace Backend {

UxMetricsSettings UxMetricsSettings::Read(const ContentNode& node) {
    UxMetricsSettings settings;
    const ContentNode& recordings = node["gameplayRecordings"];
    settings.sendGameplayRecordings = recordings["send"].Flag(settings.sendGameplayRecordings);
    settings.coreLoopLimit = recordings["coreLoopLimit"].Count(settings.coreLoopLimit);
    settings.shouldSendMetrics = node["sendMetrics"].Flag(settings.shouldSendMetrics);
    return settings;
}

nlohmann::json GetGameplayRecordingSettings(const ServerCall& call, const nlohmann::json&) {
    const UxMetricsSettings& settings = call.context.content.uxMetrics;
    return {{"Success", true},
            {"SendGameplayRecordings", settings.sendGameplayRecordings},
            {"CoreLoopLimit", settings.coreLoopLimit}};
}

nlohmann::json GetShouldSendMetrics(const ServerCall& call, const nlohmann::json&) {
    return {{"Success", true},
            {"ShouldSendMetrics", call.context.content.uxMetrics.shouldSendMetrics}};
}

nlohmann::json PutMetrics(const ServerCall&, const nlohmann::json& request) {
    auto processed = nlohmann::json::array();
    const nlohmann::json transactions = request.value("TransactionList", nlohmann::json::array());
    if (!transactions.is_array()) throw std::invalid_argument("TransactionList is not a list.");
    for (const nlohmann::json& transaction : transactions) {
        const std::string id = transaction.value("TransactionGUID", "");
        if (!id.empty()) processed.push_back(id);
    }
    return {{"Success", true}, {"ProcessedTransactionList", processed}};
}

}  // namespace Backend
