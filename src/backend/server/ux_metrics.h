#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Backend {

class ContentNode;
struct ServerCall;

/// What the maker wants of gameplay recordings and usage metrics.
struct UxMetricsSettings {
    static UxMetricsSettings Read(const ContentNode& node);

    bool sendGameplayRecordings = true;
    int32_t coreLoopLimit = 4;  ///< matches from this number on are not recorded
    bool shouldSendMetrics = false;
};

nlohmann::json GetGameplayRecordingSettings(const ServerCall& call, const nlohmann::json& request);
nlohmann::json GetShouldSendMetrics(const ServerCall& call, const nlohmann::json& request);
/// Names the transactions that it took: those with an id. The game sends none.
nlohmann::json PutMetrics(const ServerCall& call, const nlohmann::json& request);

}  // namespace Backend
