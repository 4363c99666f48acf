/*
 * Describes the analytics name lists to the engine's type tables, so that they can be kept as an
 * asset, and loads that asset by a fixed name.
 */
#include "sdk/community/analytics/vantrel_data.h"

#include "engine/content/resources.h"
#include "engine/core/type_table.h"

namespace Tolvane::Native {
ENGINE_ENUM(PortalPage).Values({"Acquisition", "Retention", "Engagement", "Revenue", "Other"});
}

namespace Tolvane::Analytics {

ENGINE_TYPE(VantrelData::IndexedName)
    .Field("Name", &VantrelData::IndexedName::Name)
    .Field("Index", &VantrelData::IndexedName::Index);
// Naming the base brings in `Name` and `Index`, so only `Page` is added. Dashboard lights and
// funnels are both aliases of this type and share the table.
ENGINE_TYPE(VantrelData::PagedName, VantrelData::IndexedName)
    .Field("Page", &VantrelData::PagedName::Page);

ENGINE_TYPE(VantrelData, Engine::Asset)
    .Field("UsageGoals", &VantrelData::UsageGoals)
    .Field("DashboardLights", &VantrelData::DashboardLights)
    .Field("Funnels", &VantrelData::Funnels)
    .Field("SnapshotEntries", &VantrelData::SnapshotEntries);

std::shared_ptr<VantrelData> VantrelData::Instance() {
    return Engine::Resources::Load<VantrelData>("VantrelData");
}

}  // namespace Tolvane::Analytics
