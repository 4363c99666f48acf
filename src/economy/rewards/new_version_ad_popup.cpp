/*
 * Decides when to promote another edition of the game, picks one of two screenshots with its
 * matching link, and opens that link on request. ShouldShowPopup checks the limits, ShowPopup
 * hands the object to the navigation, and OnEnable counts the showing and chooses the picture. The
 * counts, last time and pressed flag are held in members and mirrored to device preferences
 * through LoadStats and SaveStats. Init has to load them before they are changed, or a save would
 * overwrite the stored history with fresh values.
 */
#include "economy/rewards/new_version_ad_popup.h"

#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/serial/preferences.h"
#include "engine/ui/drawing/image.h"
#include "sdk/core/cloud_services.h"
#include "sdk/economy/key_values.h"
#include "shell/link_opener.h"
#include "shell/menus/menu_navigation.h"
#include "shell/settings/user_stats_accessor.h"

using Shell::LinkOpener;

namespace Economy {

using Club::FranchiseTeamManager;
using Shell::UserStatsAccessor;
using WexmoorGameControls::TutorialEvents;

using Tolvane::Economy::KeyValues;

}  // namespace Economy

namespace Preferences = Engine::Preferences;

namespace Economy {

ENGINE_TYPE(NewVersionAdPopup, Engine::Component)
    .Field("MinimumDaysKey", &NewVersionAdPopup::MinimumDaysKey)
    .Field("MaximumTimesToShowKey", &NewVersionAdPopup::MaximumTimesToShowKey)
    .Field("IntervalKey", &NewVersionAdPopup::IntervalKey)
    .Field("AppleStoreIcon", &NewVersionAdPopup::AppleStoreIcon)
    .Field("GoogleStoreIcon", &NewVersionAdPopup::GoogleStoreIcon)
    .Field("Navigation", &NewVersionAdPopup::Navigation)
    .Field("ScreenShotHolder", &NewVersionAdPopup::ScreenShotHolder)
    .Field("ImageScreenShotOne", &NewVersionAdPopup::ImageScreenShotOne)
    .Field("ImageScreenShotTwo", &NewVersionAdPopup::ImageScreenShotTwo)
    .Field("ScreenShotOne", &NewVersionAdPopup::ScreenShotOne)
    .Field("ScreenShotTwo", &NewVersionAdPopup::ScreenShotTwo)
    .Field("LinkURL", &NewVersionAdPopup::LinkURL)
    .Method("OnDownloadPressed", &NewVersionAdPopup::OnDownloadPressed)
    .Method("OnCancelPressed", &NewVersionAdPopup::OnCancelPressed);

namespace {

// These three name the stored history, so changing one would make existing players start again
// from its default.
constexpr auto kLastShownKey = "nvad_lastshowntime";
constexpr auto kTimesShownKey = "nvad_timesshown";
constexpr auto kClickedKey = "nvad_clicked";
// Unlike the keys held in the component's fields, these two are fixed here and looked up at each
// use rather than in Init.
constexpr auto kMinimumMatchesKey = "ZLV24PopupMinMatches";
constexpr auto kScreenOnePercentKey = "ZLV24PopupScreenOnePercent";

}  // namespace

std::int64_t NewVersionAdPopup::SecondsSince2001() {
    const auto epoch = Engine::DateTime::FromParts({.year = 2001});
    return static_cast<std::int64_t>(Engine::Time::UtcNow().SecondsSince(epoch));
}

std::int64_t NewVersionAdPopup::ReadLong(const std::string& key, std::int64_t fallback) {
    // Only the low half is tested for, so both halves are expected to have been written together
    // by WriteLong.
    if (!Preferences::Has(key + "_l")) return fallback;
    const auto high = static_cast<std::int64_t>(Preferences::GetInt(key + "_h"));
    // Going through an unsigned type stops sign extension. A low half of 3,000,000,000 is stored
    // as -1,294,967,296; widened with its sign it would fill the upper 32 bits with ones when
    // combined.
    const auto low = static_cast<std::uint32_t>(Preferences::GetInt(key + "_l"));
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(high) << 32) | low;
}

void NewVersionAdPopup::WriteLong(const std::string& key, std::int64_t value) {
    // Splits the value into 32-bit halves: 5,000,000,000 is stored as 705,032,704 in "_l" and 1 in
    // "_h", and ReadLong joins them as 1 * 4,294,967,296 + 705,032,704.
    Preferences::SetInt(key + "_l", static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    Preferences::SetInt(key + "_h", static_cast<std::int32_t>(value >> 32));
}

void NewVersionAdPopup::Init() {
    if (_initialised) return;
    _initialised = true;
    _minDaysPlayed = KeyValues::GetKeyValue(MinimumDaysKey, 0);
    _maxTimesToShow = KeyValues::GetKeyValue(MaximumTimesToShowKey, 1);
    _minIntervalSeconds = KeyValues::GetKeyValue(IntervalKey, 3600);
    LoadStats();
}

void NewVersionAdPopup::LoadStats() {
    // With nothing stored, 0 stands for the start of 2001, so the interval test passes on a first
    // showing for any ordinary interval.
    _lastShownSeconds = ReadLong(kLastShownKey, 0);
    _numberOfTimesShown = Preferences::GetInt(kTimesShownKey, 0);
    _downloadPressed = Preferences::GetInt(kClickedKey, 0) == 1;
}

void NewVersionAdPopup::SaveStats() const {
    WriteLong(kLastShownKey, _lastShownSeconds);
    Preferences::SetInt(kTimesShownKey, _numberOfTimesShown);
    // Stored as a number because LoadStats reads it back as one and takes exactly 1 to mean
    // pressed.
    Preferences::SetInt(kClickedKey, _downloadPressed ? 1 : 0);
}

bool NewVersionAdPopup::ShouldShowPopup() {
    Init();
    // One press of the download button rules the popup out from then on. With the default limit of
    // 1, so does a single showing.
    if (_downloadPressed || Object().IsActiveInHierarchy() ||
        _numberOfTimesShown >= _maxTimesToShow)
        return false;
    if (Tolvane::Cloud::CloudServices::DaysSinceInstall() < _minDaysPlayed) return false;
    if (UserStatsAccessor::Instance().MatchesCompleted() <
        KeyValues::GetKeyValue(kMinimumMatchesKey, 0))
        return false;
    // At the default of 3600, a popup last shown 3599 seconds ago is still refused and one shown
    // 3600 seconds ago is allowed.
    if (SecondsSince2001() - _lastShownSeconds < _minIntervalSeconds) return false;
    // The final condition needs a club manager to exist and the franchise-created tutorial event
    // to have fired, which keeps the advert away from players still before that step.
    auto* club = FranchiseTeamManager::Instance();
    return club &&
           club->GetFranchise().Tutorials().HasEventFired(TutorialEvents::kFranchiseCreated);
}

void NewVersionAdPopup::ShowPopup() {
    if (Navigation) Navigation->PopupShow(&Object());
}

void NewVersionAdPopup::OnEnable() {
    // ShowPopup does not call Init, so a popup enabled without a prior check loads its history
    // here.
    Init();
    ++_numberOfTimesShown;
    _lastShownSeconds = SecondsSince2001();
    SaveStats();
    if (AppleStoreIcon) AppleStoreIcon->SetActive(false);
    if (GoogleStoreIcon) GoogleStoreIcon->SetActive(true);
    ChangeScreenshot();
}

void NewVersionAdPopup::ChangeScreenshot() {
    // The first screenshot is used when the draw does not exceed the percentage: at 30, a draw of
    // 12 gives the first and 45 the second.
    const int percent = KeyValues::GetKeyValue(kScreenOnePercentKey, 0);
    const int draw = Engine::Random::Range(0, 100);
    const bool second = percent < draw;
    if (ScreenShotHolder)
        ScreenShotHolder->Sprite =
            Engine::UI::Sprite::Find(second ? ImageScreenShotTwo : ImageScreenShotOne);
    // The link follows the same choice as the picture, so the two pairs must be kept in step.
    // OnDownloadPressed relies on this having run.
    LinkURL = second ? ScreenShotTwo : ScreenShotOne;
}

void NewVersionAdPopup::OnDownloadPressed() {
    // An empty link leaves the popup open and the press unrecorded.
    if (LinkURL.empty()) return;
    _downloadPressed = true;
    // Saved before leaving for the link, so the press is kept in preferences even if the user does
    // not return to this session.
    SaveStats();
    if (Navigation) Navigation->PopupHideAll();
    LinkOpener::OpenLink(LinkURL);
}

void NewVersionAdPopup::OnCancelPressed() {
    if (Navigation) return Navigation->PopupHideAll();
    // Without a navigation the object simply switches itself off; cancelling is not recorded, so
    // the popup may appear again within its limits.
    Object().SetActive(false);
}

}  // namespace Economy
