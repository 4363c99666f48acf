/*
 * Gathers the settings of all parts of the backend in one value, which `Load` fills in a single
 * pass.
 */
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/community/live_events.h"
#include "backend/community/local_service.h"
#include "backend/community/sign_in_providers.h"
#include "backend/economy/catalogue.h"
#include "backend/server/competitions/catalogue.h"
#include "backend/server/render_profile.h"
#include "backend/server/ux_metrics.h"

namespace Backend {

struct LiveValue {
    int32_t standard = 0;
    // Empty when content gives a single number.
    std::optional<int32_t> variation;
};

/// Everything that the maker configures on the cloud; docs/backend.md shows the format.
struct Content {
    /// Throws a `ContentError` that names file and line.
    static Content Load(const std::filesystem::path& folder);

    std::filesystem::path folder;
    // The transparent comparison allows a lookup by `std::string_view` without building a string.
    std::map<std::string, LiveValue, std::less<>> keyValues;
    Catalogue catalogue;
    std::vector<RenderProfile> renderProfiles;
    UxMetricsSettings uxMetrics;
    // In the order in which the joined files list them, with no id twice.
    std::vector<LeaderboardDefinition> leaderboards;
    std::map<std::string, LiveEventType> liveEventTypes;
    LocalServiceContent localService;
    std::vector<CompetitionDefinition> competitions;
    SignInContent signIn;
    // Like the flag below, stays false unless the `service` section says `true`.
    bool grantsDebugAccess = false;
    bool collectsEngineLog = false;
};

}  // namespace Backend
