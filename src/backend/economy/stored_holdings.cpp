#include "backend/economy/stored_holdings.h"

#include <fmt/format.h>

#include "backend/core/log.h"
#include "backend/store/database.h"

namespace Backend {

namespace {

/// The holdings that `document` holds; otherwise says why it holds none in `failure`.
std::optional<Holdings> HoldingsIn(const std::string& document, const Catalogue& catalogue,
                                   std::string& failure) {
    try {
        return Holdings::FromDocument(document, catalogue);
    } catch (const std::exception& error) {
        failure = error.what();
        return std::nullopt;
    }
}

/// Keeps bytes that do not read as holdings where a later version or its support can find them.
std::string SetAside(Context& context, SaveGame& saves, const std::string& bytes) {
    const std::string aside = fmt::format("{}.damaged-{}", Documents::kEconomy, context.NewId());
    try {
        saves.SetDocument(aside, bytes);
    } catch (const StoreError& error) {
        return fmt::format("nowhere, as the store refused them ({})", error.what());
    }
    return aside;
}

}  // namespace

StoredHoldings ReadStoredHoldings(Context& context, SaveGame& saves, const Catalogue& catalogue) {
    const std::optional<std::string> device = saves.Read(saves.User(), Documents::kEconomy);
    // Never stored: a new user's.
    if (!device) return {};
    std::string failure;
    // Empty, it was damaged without an intact copy, and the save has set its bytes aside.
    if (!device->empty()) {
        if (auto holdings = HoldingsIn(*device, catalogue, failure)) return {*holdings, *device};
        Log::Error(fmt::format(
            "The stored balances and items are damaged ({}). They were set aside as {}.", failure,
            SetAside(context, saves, *device)));
    }
    // The device's record may be that very copy, taken by the save in place of one damaged here.
    const std::optional<std::string> copy = saves.ReadCloudCopy(saves.User(), Documents::kEconomy);
    if (copy && !copy->empty() && copy != device) {
        if (auto holdings = HoldingsIn(*copy, catalogue, failure)) {
            Log::Warning("The cloud's copy of the balances and items takes their place.");
            try {
                saves.SetDocument(Documents::kEconomy, *copy);
            } catch (const StoreError& error) {
                // Stored with the next write that succeeds.
                Log::Warning(std::string("It could not be saved on this device yet: ") +
                             error.what());
                return {*holdings, *device, true};
            }
            return {*holdings, *copy};
        }
        // The upload of the new holdings goes over it there, so it is kept here.
        Log::Error(fmt::format(
            "The cloud's copy of the balances and items is damaged too ({}). It was set aside as "
            "{}.",
            failure, SetAside(context, saves, *copy)));
    }
    Log::Warning(
        "The stored balances and items could be read neither here nor in the cloud; new ones take "
        "their place.");
    return {.document = *device, .lost = true};
}

}  // namespace Backend
