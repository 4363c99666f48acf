#include "club/franchise_team_manager.h"
#include "competitions/franchise/trophy_awarded_popup.h"
#include "competitions/hub/franchise_hub.h"
#include "competitions/hub/hub_online_league.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/tournament_runner.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "economy/arena/arena_popups.h"
#include "economy/offers/special_offer.h"
#include "economy/packs/card_pack_awarded_popup.h"
#include "economy/packs/daily_pack_popups.h"
#include "economy/packs/pack_opening.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "economy/rewards/free_rewards_controller.h"
#include "economy/rewards/games_advert_popup.h"
#include "economy/rewards/new_version_ad_popup.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "online/identity/apple_sign_in_manager.h"
#include "online/identity/facebook_manager.h"
#include "online/privacy/ad_tracking_popup.h"
#include "sdk/community/device/timing.h"
#include "sdk/core/cloud_services.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/key_values.h"
#include "shell/menus/menu_navigation.h"
#include "shell/popups/generic_error_popup.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

// The queue of popups that tell what happened since the last visit, and how one follows another.

using Shell::UserSettingsAccessor;

using Online::AdTrackingPopup;
using Online::AppleSignInManager;
using Online::FacebookManager;

using Economy::DailyBonusReadyPopup;
using Economy::FreeRewardsController;
using Economy::Pack;
using Economy::RewardPackAwardsManager;
using Economy::RewardPackSlotsManager;
using Economy::SpecialOfferController;

namespace Championship {

using Club::Card;
using Club::Franchise;
using Club::FranchiseStadium;
using Club::FranchiseTeamManager;
using Shell::UserStatsAccessor;

using Tolvane::Cloud::CloudServices;

namespace {

/// After the last popup has closed, before the queue may open the next.
constexpr float kPopupCloseSeconds = 1.1f;

}  // namespace

void FranchiseHub::ShowPopup(const ObjectRef& popup) {
    if (!popup) return;
    // The flag outlasts the last popup by the closing delay; only an open one can be gone on from.
    const bool popupOpen =
        _showingPopup && Engine::Scenes::FindWithTag(MenuNavigation->PopupTag) != nullptr;
    if (popupOpen)
        MenuNavigation->PopupNavigateForward(popup);
    else
        MenuNavigation->PopupShow(popup);
    _showingPopup = true;
    _popupShownThisFrame = true;
    // A won match's pack, told or not, comes on most visits after a win: it leaves the sign-in
    // its chance, which any other popup of the visit takes away.
    const bool packPopup =
        (CardPackAwardedPopup && popup.Get() == &CardPackAwardedPopup->Object()) ||
        (CardPackNotAwardedPopup && popup.Get() == &CardPackNotAwardedPopup->Object());
    if (!packPopup) _allowFacebookPopup = false;
    _closing.Stop();
}

void FranchiseHub::OnPopupShown() {
    _showingPopup = true;
    // A popup opened within the closing delay is still open when that delay runs out.
    _closing.Stop();
}

void FranchiseHub::OnPopupsClosed() {
    _forceRefresh = true;
    _closing = CallAfter(kPopupCloseSeconds, [this] { DelayedPopupClose(); });
}

void FranchiseHub::DelayedPopupClose() {
    _showingPopup = false;
    _forceRefresh = true;
}

/// The queue, in the order in which its popups come. A popup that its own record does not hold
/// back comes again on every visit while its test holds.
const FranchiseHub::QueuedPopup FranchiseHub::kPopupQueue[] = {
    // The backend's notice is taken as it is read.
    {"HoldingsLost", &FranchiseHub::CheckHoldingsLost, HeldBack::ByItsOwnRecord},
    // The save failure's notice is taken as it is read.
    {"ClubUnsaved", &FranchiseHub::CheckUnsavedClub, HeldBack::ByItsOwnRecord},
    // The backend's notice is taken as it is read.
    {"ClockBehind", &FranchiseHub::CheckClockBehind, HeldBack::ByItsOwnRecord},
    // The user's stats mark the title seen.
    {"Trophy", &FranchiseHub::CheckTrophy, HeldBack::ByItsOwnRecord},
    // Until players have been sold.
    {"TooManyPlayers", &FranchiseHub::CheckTooManyPlayers, HeldBack::ByItsOwnRecord},
    // The awards manager's due flags are cleared.
    {"RewardPacks", &FranchiseHub::ProcessRewardPacksAwarded, HeldBack::ByItsOwnRecord},
    // The play-off mode keeps its ended popup as seen.
    {"PlayOffsFinished", &FranchiseHub::CheckPlayOffsEnded, HeldBack::ByItsOwnRecord},
    // And the winter games keep theirs, as the play-offs do.
    {"WinterGamesFinished", &FranchiseHub::CheckWinterGamesEnded, HeldBack::ByItsOwnRecord},
    // The online page takes the reward messages one by one.
    {"OnlinePeriodEnded", &FranchiseHub::CheckOnlinePeriodEnded, HeldBack::ByItsOwnRecord},
    {"SpecialOffer", &FranchiseHub::CheckSpecialOffer, HeldBack::ByTheVisitsOffer},
    {"DailySpecialPack", &FranchiseHub::CheckDailySpecialPack, HeldBack::ByTheVisitsOffer},
    // The stadium's build item is cleared.
    {"BuildCompleted", &FranchiseHub::CheckBuildCompleted, HeldBack::ByItsOwnRecord},
    // The popup keeps its own answer.
    {"AdTracking", &FranchiseHub::CheckAdTracking, HeldBack::ByItsOwnRecord},
    {"FreeRewards", &FranchiseHub::CheckFreeRewards, HeldBack::ByTheVisitsOffer},
    {"DailyBonus", &FranchiseHub::CheckDailyBonus, HeldBack::ByTheVisitsOffer},
    // The user's settings: seen once, ever.
    {"OnlineIntroduction", &FranchiseHub::CheckOnlineIntroduction, HeldBack::ByItsOwnRecord},
    // The user's settings, and only on a visit that has shown no popup but a won match's pack.
    {"FacebookSignIn", &FranchiseHub::CheckFacebookSignIn, HeldBack::ByItsOwnRecord},
    // Each advert keeps when it was last shown.
    {"GamesAdvert", &FranchiseHub::CheckGamesAdvert, HeldBack::ByItsOwnRecord},
    {"NewVersionAdvert", &FranchiseHub::CheckNewVersionAdvert, HeldBack::ByItsOwnRecord},
};

std::span<const FranchiseHub::QueuedPopup> FranchiseHub::PopupQueue() {
    return kPopupQueue;
}

void FranchiseHub::ProcessPopupQueue() {
    if (_showingPopup || _popupShownThisFrame) return;
    // Nothing comes over a pack being opened: the queue goes on once it has been seen.
    if (PackOpening && PackOpening->Object().IsActiveInHierarchy()) return;
    // The first that opens a popup ends this refresh.
    for (const QueuedPopup& entry : kPopupQueue) {
        const bool offer = entry.Seen == HeldBack::ByTheVisitsOffer;
        if (offer && _deferOtherPopups) continue;
        if (!(this->*entry.ShowIfDue)()) continue;
        if (offer) _deferOtherPopups = true;
        return;
    }
}

bool FranchiseHub::CheckPlayOffsEnded() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    return runner &&
           ShowTournamentEnded(dynamic_cast<const PlayOffMode*>(runner->GetPlayOffs().get()),
                               PlayOffsFinishedPopup);
}

bool FranchiseHub::CheckWinterGamesEnded() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    return runner &&
           ShowTournamentEnded(dynamic_cast<const WinterGamesMode*>(runner->GetWinterGames().get()),
                               WinterGamesFinishedPopup);
}

bool FranchiseHub::ShowTournamentEnded(const PickedTeamMode* tournament, const ObjectRef& popup) {
    if (!tournament || !popup || !tournament->HasChampionshipEnded() ||
        tournament->HasSeenTournamentEndedPopup())
        return false;
    ShowPopup(popup);
    return true;
}

bool FranchiseHub::CheckOnlinePeriodEnded() {
    HubOnlineLeague* league = OnlineLeague();
    return league && league->ShowPeriodEndedIfDue();
}

bool FranchiseHub::CheckSpecialOffer() {
    SpecialOfferController* offers = SpecialOfferController::Instance();
    if (!SpecialOfferPopup || !offers || HasActiveTutorial(Tutorials) ||
        UserStatsAccessor::Instance().MatchesCompleted() <
            Tolvane::Economy::KeyValues::GetKeyValue("minMatchesForSpecialOffer", 0) ||
        !offers->ShouldShowPopup())
        return false;
    ShowPopup(SpecialOfferPopup);
    return true;
}

bool FranchiseHub::CheckOnlineIntroduction() {
    const HubOnlineLeague* league = OnlineLeague();
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    if (_showingPopup || !OnlineCompetitionInfoPopup || !league || league->IsLocked() ||
        settings.SeenOnlinePopup() || league->IsOptedIn() ||
        UserStatsAccessor::Instance().MatchesCompleted() < AfterMatchCanShowOnlinePopup)
        return false;
    settings.SetSeenOnlinePopup(true);
    settings.Save();
    ShowPopup(OnlineCompetitionInfoPopup);
    return true;
}

bool FranchiseHub::CheckBuildCompleted() {
    Franchise* club = FranchiseTeamManager::UserClub();
    if (!club || !BuildCompletedPopup) return false;
    FranchiseStadium& stadium = club->StadiumInfo();
    if (!stadium.WasBuildingItem() || !stadium.IsItemComplete()) return false;
    const std::string item = stadium.GetBuildItem();
    if (ObjectiveManager* objectives = ObjectiveManager::Instance())
        objectives->OnItemDelivered(item);
    BuildCompletedPopup->SetCompletedItem(item, true);
    ShowPopup(&BuildCompletedPopup->Object());
    stadium.ClearBuildItem(item);
    club->Save();
    return true;
}

bool FranchiseHub::CheckAdTracking() {
    auto* popup = AdTrackingPopup ? AdTrackingPopup->GetComponent<::AdTrackingPopup>() : nullptr;
    // Not over a lesson, nor asked while one runs: asking settles when consent may come.
    if (!popup || HasActiveTutorial(Tutorials) || !popup->ShouldShowPopup()) return false;
    ShowPopup(AdTrackingPopup);
    return true;
}

bool FranchiseHub::CheckFreeRewards() {
    auto* rewards = FreeRewardsController::Instance();
    if (!rewards || !rewards->IsInitialised() || !rewards->HasAllRewardsAvailable()) return false;
    const auto& progress = rewards->Progress();
    if (progress.DaysSinceInstallWhenPopupLastShown >= CloudServices::DaysSinceInstall() ||
        progress.ShortTermRewardCollected)
        return false;
    const ObjectRef& popup =
        Tolvane::Economy::KeyValues::GetKeyValue("freeRewardPopupActive", 0) == 1
            ? FreeRewardsPopup
            : OffersAvailablePopup;
    if (!popup) return false;
    ShowPopup(popup);
    return true;
}

bool FranchiseHub::CheckDailySpecialPack() {
    if (!DailySpecialPopup || !DailySpecialPopup->IsDueToday() ||
        UserStatsAccessor::Instance().MatchesCompleted() <
            Tolvane::Economy::KeyValues::GetKeyValue("minMatchesForSpecialDaily", 0))
        return false;
    ShowPopup(&DailySpecialPopup->Object());
    return true;
}

/// The store's daily pack is ready again: like the other offers, one a visit.
bool FranchiseHub::CheckDailyBonus() {
    if (!DailyBonusPopup || !DailyBonusReadyPopup::IsDue() ||
        UserStatsAccessor::Instance().MatchesCompleted() <
            Tolvane::Economy::KeyValues::GetKeyValue("minMatchesForSpecialDaily", 0))
        return false;
    ShowPopup(&DailyBonusPopup->Object());
    return true;
}

bool FranchiseHub::CheckFacebookSignIn() {
    const FacebookManager* facebook = FacebookManager::Instance();
    if (!_allowFacebookPopup || !FacebookLogInPopup || !facebook || facebook->IsLoggedIn() ||
        !AppleSignInManager::Exists() ||
        AppleSignInManager::Instance().CurrentState() == AppleSignInManager::State::LoggedIn)
        return false;
    UserSettingsAccessor& settings = UserSettingsAccessor::Instance();
    if (settings.SeenFacebookPopup() ||
        UserStatsAccessor::Instance().MatchesCompleted() < AfterMatchCanShowFacebookPopup)
        return false;
    settings.SetSeenFacebookPopup(true);
    settings.Save();
    ShowPopup(FacebookLogInPopup);
    return true;
}

bool FranchiseHub::CheckGamesAdvert() {
    if (!GamesAdvertPopup || !GamesAdvertPopup->ShouldShowPopup()) return false;
    ShowPopup(&GamesAdvertPopup->Object());
    return true;
}

bool FranchiseHub::CheckNewVersionAdvert() {
    if (!NewVersionAdvertPopup || !NewVersionAdvertPopup->ShouldShowPopup()) return false;
    NewVersionAdvertPopup->ShowPopup();
    return true;
}

bool FranchiseHub::CheckHoldingsLost() {
    if ((PackOpening && PackOpening->Object().IsActiveInHierarchy()) || !MenuNavigation ||
        !MenuNavigation->GenericErrorPopup ||
        !Tolvane::Economy::CurrencyCollection::TakeHoldingsLostNotice())
        return false;
    MenuNavigation->GenericErrorPopup->SetMessageKeys("Shell/HoldingsLost",
                                                      "Shell/HoldingsLostTitle");
    ShowPopup(&MenuNavigation->GenericErrorPopup->Object());
    return true;
}

bool FranchiseHub::CheckUnsavedClub() {
    Franchise* club = FranchiseTeamManager::UserClub();
    // Not over a pack being opened: it comes once the pack has been seen.
    if ((PackOpening && PackOpening->Object().IsActiveInHierarchy()) || !club || !MenuNavigation ||
        !MenuNavigation->GenericErrorPopup || !club->TakeSaveFailureNotice())
        return false;
    MenuNavigation->GenericErrorPopup->SetMessageKeys("Shell/ClubUnsaved",
                                                      "Shell/ClubUnsavedTitle");
    ShowPopup(&MenuNavigation->GenericErrorPopup->Object());
    return true;
}

bool FranchiseHub::CheckClockBehind() {
    if ((PackOpening && PackOpening->Object().IsActiveInHierarchy()) || !MenuNavigation ||
        !MenuNavigation->GenericErrorPopup || !Tolvane::Device::Timing::TakeClockBehindNotice())
        return false;
    MenuNavigation->GenericErrorPopup->SetMessageKeys("Shell/ClockBehind",
                                                      "Shell/ClockBehindTitle");
    ShowPopup(&MenuNavigation->GenericErrorPopup->Object());
    return true;
}

bool FranchiseHub::CheckTrophy() {
    if (!TrophyPopup) return false;
    UserStatsAccessor& stats = UserStatsAccessor::Instance();
    const UserStatsAccessor::Title title = stats.GetUnseenTrophy();
    if (!title) return false;
    const bool shown = TrophyPopup->SetTrophy(*title);
    // Seen either way, so that a title without a trophy to show does not hold up the queue.
    stats.SetSeenUnseenTrophy(title);
    if (shown) ShowPopup(&TrophyPopup->Object());
    return shown;
}

namespace {

/// A won match's pack: a Club pack by the live value's chance, which depends on how many cards of
/// Bronze or better the club has; otherwise a Free one.
Pack::PackType DrawMatchPackType(const Franchise& club) {
    const auto atLeastBronze = [](const auto& cards) {
        return std::ranges::count_if(cards, [](const auto& card) {
            return card && card->RarityType() > Card::Rarity::Common;
        });
    };
    const auto owned = atLeastBronze(club.Cards()) + atLeastBronze(club.Squad());
    const char* key = owned <= 3   ? "matchRewardClubPack4Bronze"
                      : owned <= 7 ? "matchRewardClubPack8Bronze"
                                   : "matchPackRewardClubPercentage";
    const float chance =
        static_cast<float>(Tolvane::Economy::KeyValues::GetKeyValue(key, 50)) * 0.01f;
    return Engine::Random::Value() < chance ? Pack::PackType::Club : Pack::PackType::Free;
}

/// By the tier that the club was promoted from.
Pack::PackType PromotionPackType(int previousTier) {
    if (previousTier <= 2) return Pack::PackType::Bronze;
    return previousTier <= 4 ? Pack::PackType::Silver : Pack::PackType::Gold;
}

}  // namespace

bool FranchiseHub::ProcessRewardPacksAwarded() {
    RewardPackAwardsManager* awards = RewardPackAwardsManager::Instance();
    Franchise* club = FranchiseTeamManager::UserClub();
    if (!awards || !club) return false;
    const bool promotion = awards->AwardPackDueForUserPromotion;
    const bool win = awards->AwardPackDueForWinningMatch;
    if (!promotion && !win) return false;
    // Drawn only when a pack is due, so that the refreshes in between leave the random source be.
    const Pack::PackType matchType = win ? DrawMatchPackType(*club) : Pack::PackType::Free;
    const int tier = club->Data->Tier, previousTier = club->Data->PreviousTier;
    bool shown = false;
    using Slots = RewardPackSlotsManager;
    if (promotion) {
        const Pack::PackType type = PromotionPackType(previousTier);
        const std::optional<int> slot = Slots::HasEmptySeasonPromotionSlot()
                                            ? Slots::AddPack(type, previousTier)
                                            : std::nullopt;
        if (slot && CardPackAwardedPopup) {
            CardPackAwardedPopup->SetPackDetails(false, *slot, type);
            ShowPopup(&CardPackAwardedPopup->Object());
            shown = true;
        } else if (!slot && CardPackNotAwardedPopup &&
                   CardPackNotAwardedPopup->SetPackDetails(false, type, previousTier)) {
            ShowPopup(&CardPackNotAwardedPopup->Object());
            shown = true;
        }
        if (win && Slots::HasEmptyMatchWinSlot()) Slots::AddPack(matchType, tier);
    } else {
        const std::optional<int> slot =
            Slots::HasEmptyMatchWinSlot() ? Slots::AddPack(matchType, tier) : std::nullopt;
        if (slot && CardPackAwardedPopup) {
            CardPackAwardedPopup->SetPackDetails(true, *slot, matchType);
            ShowPopup(&CardPackAwardedPopup->Object());
            shown = true;
        } else if (!slot && CardPackNotAwardedPopup &&
                   CardPackNotAwardedPopup->SetPackDetails(true, matchType, tier)) {
            ShowPopup(&CardPackNotAwardedPopup->Object());
            shown = true;
        }
    }
    // An award is offered once, whatever became of it.
    awards->AwardPackDueForUserPromotion = awards->AwardPackDueForWinningMatch = false;
    return shown;
}

bool FranchiseHub::CheckTooManyPlayers() {
    const Franchise* club = FranchiseTeamManager::UserClub();
    if ((PackOpening && PackOpening->Object().IsActiveInHierarchy()) || !TooManyPlayersPopup ||
        !MenuNavigation || !club || !club->HasTooManyPlayers())
        return false;
    ShowPopup(TooManyPlayersPopup);
    return true;
}

}  // namespace Championship
