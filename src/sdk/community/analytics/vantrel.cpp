/*
 * Hands the configured names to the native plugin and turns typed log calls into native ones.
 * Registration runs through PerApplication and reads its lists from VantrelData. The logging
 * methods reduce enums, currencies and texts to plain values and leave the call itself to Log.
 */
#include "sdk/community/analytics/vantrel.h"

#include "engine/core/per_application.h"
#include "engine/core/type_table.h"
#include "sdk/community/analytics/vantrel_data.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/debug_text.h"
#include "sdk/economy/currency.h"

namespace Tolvane::Analytics {

// LogSocialNetworkPost sends these strings, so changing one changes what is reported.
ENGINE_ENUM(Vantrel::SocialNetworkPostType).Values({"Image", "Text", "Url"});
ENGINE_ENUM(Vantrel::SocialeNetworkPostStage).Values({"DestinationSelection", "Completed"});

namespace {

// Splits the entries into parallel arrays, since the native functions take columns: entry i fills
// place i of each. Paged entries go to a function with one more column.
template <class SetUp, class Entry>
void Register(SetUp setUp, const std::vector<Entry>& entries) {
    constexpr bool kPaged = std::is_same_v<Entry, VantrelData::PagedName>;
    std::vector<Native::Utf8> names;
    std::vector<int32_t> indices;
    std::vector<Native::PortalPage> pages;
    for (const Entry& entry : entries) {
        names.push_back(entry.Name.c_str());
        indices.push_back(entry.Index);
        // Only paged entries have a Page, so this has to be decided at compile time for the
        // template to build with the other type.
        if constexpr (kPaged) pages.push_back(entry.Page);
    }
    const auto count = static_cast<int32_t>(entries.size());
    if constexpr (kPaged) {
        setUp(count, names.data(), indices.data(), pages.data());
    } else {
        setUp(count, names.data(), indices.data());
    }
}

struct Registration {
    void SetUpOnFirstUse() {
        // Noted before the data is looked at, so the use counts even when there is nothing to
        // register.
        PluginInterface::NoteUse();
        const auto data = VantrelData::Instance();
        if (!data) return;
        Register(Native::vqVantrel_setupUsageGoals, data->UsageGoals);
        Register(Native::vqVantrel_setupDashboardLights, data->DashboardLights);
        Register(Native::vqVantrel_setupFunnels, data->Funnels);
        Register(Native::vqVantrel_setupSnapshotEntries, data->SnapshotEntries);
    }
};

Types::NativeUTF8String IdOf(const std::shared_ptr<Economy::Currency>& currency) {
    return Helpers::IdOrNull(currency);
}

/// The service takes the low 32 bits.
int32_t BalanceOf(const std::shared_ptr<Economy::Currency>& currency) {
    // A balance of 4294967301, which is 2^32 + 5, is sent as 5, and 3000000000 as a negative
    // number. No currency gives 0.
    return currency ? static_cast<int32_t>(currency->Balance()) : 0;
}

}  // namespace

void Vantrel::EnsureRegistered() {
    Engine::PerApplication<Registration>();
}

void Vantrel::LogSocialNetworkPost(Text socialNetworkName, SocialNetworkPostType postType,
                                   SocialeNetworkPostStage stageOfPosting) {
    // Both enums travel as their names, unlike the advert type below, which is passed on as it is.
    Log(Native::vqVantrel_logSocialPost, socialNetworkName, Engine::NameOf(postType).c_str(),
        Engine::NameOf(stageOfPosting).c_str());
}

void Vantrel::LogMonetisationAdvertViewed(AdvertType advertType, Text locationName,
                                          const std::shared_ptr<Economy::Currency>& currency) {
    Log(Native::vqVantrel_logMonetisationAdvertViewed, advertType, locationName, IdOf(currency),
        BalanceOf(currency));
}

// Takes the same arguments as the viewed advert and differs only in the native function, so a
// change to one likely concerns both.
void Vantrel::LogMonetisationAdvertUnavailable(AdvertType advertType, Text locationName,
                                               const std::shared_ptr<Economy::Currency>& currency) {
    Log(Native::vqVantrel_logMonetisationAdvertUnavailable, advertType, locationName,
        IdOf(currency), BalanceOf(currency));
}

}  // namespace Tolvane::Analytics
