/*
 * Counts significant events in the device's settings and tells when a rating prompt is due. The
 * number needed depends on whether the app was updated since its first counted event and whether
 * this version has prompted yet.
 */
#include "backend/device/rating_prompt.h"

namespace Backend {

namespace {

constexpr std::string_view kInstalledVersion = "ratingInstalledVersion",
                           kShownInVersion = "ratingShownInVersion";
constexpr std::string_view kEvents = "ratingEvents", kDismissals = "ratingDismissals",
                           kReviewed = "ratingReviewed";

}  // namespace

bool RatingPrompt::RaiseSignificantEvent() {
    Settings& settings = _context.settings;
    // These cases return before the count, so events raised meanwhile are not saved up. A limit of
    // 0 dismissals turns the prompt off from the start.
    if (!rules || settings.Number(kReviewed) ||
        settings.Number(kDismissals) >= rules->dismissalsUntilOff)
        return false;
    const std::string& version = _context.host.appVersion;
    if (settings.Text(kInstalledVersion).empty()) settings.Set(kInstalledVersion, version);

    const bool firstTime = settings.Text(kShownInVersion) != version;
    // Installed at 1.0, the app uses installFirstTime until it has prompted, then install. After
    // an update to 1.1 it uses updateFirstTime, then update.
    const int32_t needed = settings.Text(kInstalledVersion) == version
                               ? (firstTime ? rules->installFirstTime : rules->install)
                               : (firstTime ? rules->updateFirstTime : rules->update);
    if (settings.Increment(kEvents) < needed) return false;
    // The next prompt needs a full count again.
    settings.Set(kEvents, 0);
    settings.Set(kShownInVersion, version);
    return true;
}

bool RatingPrompt::HasShown() const {
    return !_context.settings.Text(kShownInVersion).empty();
}
void RatingPrompt::Dismiss() {
    _context.settings.Increment(kDismissals);
}
void RatingPrompt::Review() {
    _context.settings.Set(kReviewed, 1);
}

}  // namespace Backend
