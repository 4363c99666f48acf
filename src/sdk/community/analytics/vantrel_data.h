#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/api/analytics.h"
#include "engine/content/asset.h"

namespace Tolvane::Analytics {

/// The names that analytics may report, and their places in the reports.
struct VantrelData : Engine::Asset {
    using PortalPage = Native::PortalPage;

    struct IndexedName {
        std::string Name;
        int Index = 0;
    };
    struct PagedName : IndexedName {
        PortalPage Page = PortalPage::Other;
    };
    using UsageGoalData = IndexedName;
    using DashboardLightData = PagedName;
    using FunnelData = PagedName;
    using SnapshotEntryData = IndexedName;

    /// Null while there is no such asset.
    static std::shared_ptr<VantrelData> Instance();

    std::vector<UsageGoalData> UsageGoals;
    std::vector<DashboardLightData> DashboardLights;
    std::vector<FunnelData> Funnels;
    std::vector<SnapshotEntryData> SnapshotEntries;
};

}  // namespace Tolvane::Analytics
