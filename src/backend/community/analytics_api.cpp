/*
 * Turns native analytics calls into single lines of text, an event name followed by attributes,
 * and passes them to the device's `Analytics`, which batches them or drops them while disabled.
 * Goals, lights, funnels and snapshot entries are registered by table and name beforehand, so that
 * later events can carry their index. Dictionaries and snapshots collect attributes over several
 * calls and are recorded once, when they are sent or ended.
 */
#include <fmt/format.h>

#include "backend/api/analytics.h"
#include "backend/api/objects.h"
#include "backend/api/utf.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

// Attributes are kept as finished text, in the order they were added. A name that is added twice
// therefore appears twice.
struct EventDictionary final : Object {
    std::string attributes;
};

// Formats one attribute with a leading space, so that results can simply be joined. A null string
// gives no text at all, not even the name, which is how optional values are left out.
template <class T>
std::string Attribute(Utf8 name, const T& value) {
    if constexpr (std::is_same_v<T, Utf8>) {
        // The `?` format quotes and escapes the value, so spaces, quotes or line breaks in it
        // cannot split the line: the value a "b" is written as "a \"b\"".
        return value ? fmt::format(" {}={:?}", TextOf(name), std::string_view(value)) : "";
    } else {
        // `#` keeps the decimal point on whole floats, so that a float 2 does not look like the
        // integer 2.
        return fmt::format(
            std::is_floating_point_v<T> ? fmt::runtime(" {}={:#}") : fmt::runtime(" {}={}"),
            TextOf(name), value);
    }
}

template <class T>
void AddAttribute(Handle dictionary, Utf8 name, T value) {
    // A handle that is not an event dictionary, or a null name, adds nothing.
    if (auto* event = As<EventDictionary>(dictionary); event && name)
        event->attributes += Attribute(name, value);
}

void Record(const std::string& line, MessageUrgencyLevel urgency = MessageUrgencyLevel::Medium) {
    Enter([&](Device& device) { device.analytics.Record(line, urgency); });
}

// The names must stand in the order of the enum's values, counted from 0. A negative value turns
// into a huge index and so ends up as "Unknown" too. The result points at a string literal and
// outlives the list.
template <class Enum>
Utf8 NameOf(Enum value, std::initializer_list<Utf8> names) {
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names.begin()[index] : "Unknown";
}

void Register(Utf8 table, int32_t count, const Utf8* names, const int32_t* indices,
              const PortalPage* pages = nullptr) {
    Enter([&](Device& device) {
        // Nothing is registered if either required array is null or the count is not positive.
        // `pages` may be null, and the page is then left out.
        for (int32_t row = 0; names && indices && row < count; ++row) {
            const Utf8 page = pages ? NameOf(pages[row], {"Acquisition", "Retention", "Engagement",
                                                          "Revenue", "Other"})
                                    : nullptr;
            // Stores the ready-made tail of later events: index 3 with page value 1 becomes `
            // index=3 page="Retention"`. Registering the same name again in a table replaces its
            // entry.
            device.analytics.registered[{table, TextOf(names[row])}] =
                Attribute("index", indices[row]) + Attribute("page", page);
        }
    });
}

/// The name, with its place in the reports.
std::string Registered(Utf8 table, Utf8 name) {
    // The table doubles as the attribute's name. Goal "win" registered with index 3 gives `
    // goal="win" index=3`; an unknown name is still reported, marked as unregistered.
    return Attribute(table, name) + Enter([&](Device& device) {
               const auto found = device.analytics.registered.find({table, TextOf(name)});
               return found == device.analytics.registered.end() ? std::string(" unregistered")
                                                                 : found->second;
           });
}

void RecordAdvert(const std::string& event, AdvertType type, Utf8 location, Utf8 currency,
                  int32_t balance) {
    Record(event + Attribute("type", NameOf(type, {"Interstitial", "Rewarded"})) +
           Attribute("location", location) + Attribute("currency", currency) +
           Attribute("balance", balance));
}

}  // namespace

void vqVantrel_setEnabled(Bool enabled) {
    Enter([&](Device& device) { device.analytics.SetEnabled(enabled); });
}
Bool vqVantrel_getEnabled() {
    return Enter([](Device& device) { return device.analytics.IsEnabled(); });
}
void vqVantrel_setDataSendInterval(int32_t seconds) {
    // Takes effect at the next tick. With zero or less, each tick sends.
    Enter([&](Device& device) { device.analytics.sendInterval = static_cast<float>(seconds); });
}

void vqVantrel_setImmediateSendUrgencyLevel(ImmediateSendUrgencyLevel level) {
    using enum MessageUrgencyLevel;
    // The level is used as a position in this list, so the order matters: level 1 picks High, and
    // `Analytics::Record` then sends at once for urgencies that compare at or above it. A level
    // outside the list changes nothing.
    constexpr std::array kLowest = {Critical, High, Medium, None};
    if (const auto* lowest = At(kLowest, static_cast<int32_t>(level)))
        Enter([&](Device& device) { device.analytics.sendsAtOnceFrom = *lowest; });
}

void vqVantrel_setupUsageGoals(int32_t count, const Utf8* names, const int32_t* indices) {
    Register("goal", count, names, indices);
}
void vqVantrel_setupDashboardLights(int32_t count, const Utf8* names, const int32_t* indices,
                                    const PortalPage* pages) {
    Register("light", count, names, indices, pages);
}
void vqVantrel_setupFunnels(int32_t count, const Utf8* names, const int32_t* indices,
                            const PortalPage* pages) {
    Register("funnel", count, names, indices, pages);
}
void vqVantrel_setupSnapshotEntries(int32_t count, const Utf8* names, const int32_t* indices) {
    Register("entry", count, names, indices);
}

// The caller owns the new dictionary until it passes it to `vqVantrel_sendEventDictionary`. The
// capacity is ignored, as the text grows when needed.
Handle vqVantrel_createEventDictionaryR(int32_t /*capacity*/) {
    return HandOver<EventDictionary>();
}
void vqVantrel_addAttributeInteger(Handle dictionary, Utf8 name, int32_t value) {
    AddAttribute(dictionary, name, value);
}
void vqVantrel_addAttributeFloat(Handle dictionary, Utf8 name, float value) {
    AddAttribute(dictionary, name, value);
}
void vqVantrel_addAttributeString(Handle dictionary, Utf8 name, Utf8 value) {
    AddAttribute(dictionary, name, value);
}

void vqVantrel_sendEventDictionary(Handle dictionary, Utf8 eventName, MessageUrgencyLevel urgency) {
    const auto* event = As<EventDictionary>(dictionary);
    // A handle of another type is neither recorded nor released.
    if (!event) return;
    Record(TextOf(eventName) + event->attributes, urgency);
    // Sending uses up the caller's reference, even while analytics are disabled. The release comes
    // last because `event` points into the object.
    jxObject_release(dictionary);
}

StringHandle vqVantrel_generateEntityTrackingID(Utf8 prefix) {
    return Enter([&](Device& device) {
        // The string is lent, not handed over, and all calls share the one purpose. Each call
        // makes a new id behind the prefix.
        return Lend<String>(device, "tracking id",
                            ToUtf16(TextOf(prefix) + device.context.NewId()));
    });
}

void vqVantrel_logSocialLogin(Utf8 network) {
    Record("SocialLogin" + Attribute("network", network));
}
void vqVantrel_logSocialPost(Utf8 network, Utf8 postType, Utf8 stage) {
    Record("SocialPost" + Attribute("network", network) + Attribute("type", postType) +
           Attribute("stage", stage));
}
void vqVantrel_logCoreGameplayStart(Utf8 mode, Utf8 difficulty) {
    Record("GameplayStart" + Attribute("mode", mode) + Attribute("difficulty", difficulty));
}

void vqVantrel_logCoreGameplayEnd(int32_t result1, int32_t result2, GameplayEndMode endMode) {
    Record("GameplayEnd" + Attribute("result1", result1) + Attribute("result2", result2) +
           Attribute("end", NameOf(endMode, {"Success", "Fail", "Quit"})));
}

void vqVantrel_logOwnAdViewed(Utf8 location, Utf8 advert) {
    Record("OwnAdViewed" + Attribute("location", location) + Attribute("advert", advert));
}
void vqVantrel_logMonetisationAdvertViewed(AdvertType type, Utf8 location, Utf8 currency,
                                           int32_t balance) {
    RecordAdvert("AdvertViewed", type, location, currency, balance);
}
void vqVantrel_logMonetisationAdvertUnavailable(AdvertType type, Utf8 location, Utf8 currency,
                                                int32_t balance) {
    RecordAdvert("AdvertUnavailable", type, location, currency, balance);
}
void vqVantrel_logClientSideOfferViewed(Utf8 offer, Utf8 location) {
    Record("OfferViewed" + Attribute("offer", offer) + Attribute("location", location));
}
void vqVantrel_logClientSideOfferAccepted(Utf8 offer, Utf8 location) {
    Record("OfferAccepted" + Attribute("offer", offer) + Attribute("location", location));
}
void vqVantrel_logUsageGoal(Utf8 name) {
    Record("UsageGoal" + Registered("goal", name));
}
void vqVantrel_logDashboardLight(Utf8 name) {
    Record("DashboardLight" + Registered("light", name));
}
void vqVantrel_logFunnelStart(Utf8 funnel) {
    Record("FunnelStart" + Registered("funnel", funnel));
}

void vqVantrel_logFunnelStep(Utf8 funnel, Utf8 step, int32_t stepIndex, Utf8 metaData) {
    // Only the funnel is looked up among the registered names; the step is reported as given, with
    // the index that the caller passes.
    Record("FunnelStep" + Registered("funnel", funnel) + Attribute("step", step) +
           Attribute("stepIndex", stepIndex) + Attribute("metaData", metaData));
}

void vqVantrel_logFunnelEnd(Utf8 funnel) {
    Record("FunnelEnd" + Registered("funnel", funnel));
}

void vqVantrel_snapshotUserDataStart(int32_t userProgress) {
    Enter([&](Device& device) {
        // No snapshot is opened while analytics are disabled, so the value and end calls that
        // follow do nothing. Starting again before the end discards the values gathered so far.
        if (device.analytics.IsEnabled())
            device.analytics.openSnapshot = "Snapshot" + Attribute("progress", userProgress);
    });
}

void vqVantrel_snapshotUserDataValue(Utf8 name, float value) {
    Enter([&](Device& device) {
        // Adds to the open line, which grows like `Snapshot progress=5 entry="gold" index=2
        // value=1.5`. `Registered` enters the device again from inside this `Enter`.
        if (auto& snapshot = device.analytics.openSnapshot)
            *snapshot += Registered("entry", name) + Attribute("value", value);
    });
}

void vqVantrel_snapshotUserDataEnd() {
    Enter([](Device& device) {
        // The exchange closes the snapshot as it takes the text, so a second end, or one without a
        // start, records nothing.
        if (const auto snapshot = std::exchange(device.analytics.openSnapshot, {}))
            device.analytics.Record(*snapshot);
    });
}

}  // namespace Tolvane::Native
