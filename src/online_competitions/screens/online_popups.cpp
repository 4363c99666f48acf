/*
 * Runs the online league's end-of-period popup, the popup shown before joining, and the hub's
 * online tab. The hub page decides when a period's end is due and hands the popup a block of
 * server reward messages, or opens it without one so that it draws from the saved league. Closing
 * that popup claims the block with the server, and the popup's disabling then opens the pack or
 * currency screen if the claim succeeded. The play path makes or follows the league, opts in,
 * uploads the team and moves on to the table or the team screen. The league itself is reached
 * through the tournament runner and the period's state through the competition controller, and
 * many steps end quietly when one of these is absent.
 */
#include "online_competitions/screens/online_popups.h"

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hub/franchise_hub.h"
#include "competitions/tournament_runner.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "economy/packs/pack_opening.h"
#include "economy/store/currency_received_popup.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "online_competitions/mode/online_mode.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "online_competitions/screens/wiring.h"
#include "sdk/economy/key_values.h"
#include "shell/assets/menu_asset_references.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Shell::LocalisedNumber;
using Shell::MenuNavigation;

using Championship::TournamentRunner;
using Club::EconomyController;
using Economy::Pack;
using Online::Metrics;

using Club::Deck;
using Club::FranchiseTeamManager;
using WexmoorGameControls::TutorialEvents;
using WexmoorGameControls::TutorialProgressData;

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues

namespace Log = Engine::Log;

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using WexmoorPackages::RecurringLeaderboardsAndLeagues::LeaderboardData;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi;
using Ended = OnlineCompetitionEndedPopup;
using ItemType = Ended::RewardItemType;
using RewardData = Ended::RewardData;

// Currency rewards reach Cash to Training through SlotOfCurrency, while item rewards are counted
// under Item.
ENGINE_ENUM(OnlineCompetitionEndedPopup::RewardItemType)
    .Values({"Cash", "Pucks", "Contracts", "Blueprints", "Medical", "Strategy", "Training",
             "Energy24h", "Item"});

// One row of the reward list. FindRewardIndex looks rows up by RewardType and stops at the first
// match, so a second row with the same type would stay at zero and hidden.
ENGINE_TYPE(OnlineCompetitionEndedPopup::RewardItem)
    .StoredAs("OnlineCompetitionEndedPopup+RewardItem")
    .Field("RewardType", &Ended::RewardItem::RewardType)
    .Field("Container", &Ended::RewardItem::Container)
    .Field("Amount", &Ended::RewardItem::Amount)
    .Field("Icon", &Ended::RewardItem::Icon);

// MenuNavigation, PackOpeningScreen, CurrencyRewardPopup and PromotionAnimator are tested before
// use, so each may be left unset. Without MenuNavigation, closing still claims the reward but
// neither marks the popup as seen nor navigates back.
ENGINE_TYPE(OnlineCompetitionEndedPopup, Engine::Component)
    .Field("MenuNavigation", &Ended::MenuNavigation)
    .Field("AssetReferences", &Ended::AssetReferences)
    .Field("PackOpeningScreen", &Ended::PackOpeningScreen)
    .Field("CurrencyRewardPopup", &Ended::CurrencyRewardPopup)
    .Field("TournamentBadge", &Ended::TournamentBadge)
    .Field("PromotedBadge", &Ended::PromotedBadge)
    .Field("PromotionAnimator", &Ended::PromotionAnimator)
    .Field("ButtonContainer", &Ended::ButtonContainer)
    .Field("ClaimButton", &Ended::ClaimButton)
    .Field("ContinueButton", &Ended::ContinueButton)
    .Field("NextContainer", &Ended::NextContainer)
    .Field("NextTimer", &Ended::NextTimer)
    .Field("PromotionContainer", &Ended::PromotionContainer)
    .Field("Confetti", &Ended::Confetti)
    .Field("RewardContainer", &Ended::RewardContainer)
    .Field("RewardItems", &Ended::RewardItems)
    .Method("OnClaimPressed", &Ended::OnClaimPressed)
    .Method("OnContinuePressed", &Ended::OnContinuePressed)
    .Method("OnClosePressed", &Ended::OnClosePressed);

ENGINE_TYPE(OnlineInfoPopup, Engine::Component)
    .Field("MenuNavigation", &OnlineInfoPopup::MenuNavigation)
    .Field("Hub", &OnlineInfoPopup::Hub)
    .Field("ActiveContainer", &OnlineInfoPopup::ActiveContainer)
    .Field("PendingContainer", &OnlineInfoPopup::PendingContainer)
    .Field("OptInButton", &OnlineInfoPopup::OptInButton)
    .Field("ActiveTimer", &OnlineInfoPopup::ActiveTimer)
    .Field("PendingTimer", &OnlineInfoPopup::PendingTimer)
    .Method("OnClosePressed", &OnlineInfoPopup::OnClosePressed)
    .Method("OnConfirmPressed", &OnlineInfoPopup::OnConfirmPressed);

// StandingsMenu takes precedence over TeamManagement when play is pressed; the team screen is
// opened directly only if no standings menu is set.
ENGINE_TYPE(OnlineHubPage, Engine::Component)
    .Field("Hub", &OnlineHubPage::Hub)
    .Field("MenuNavigation", &OnlineHubPage::MenuNavigation)
    .Field("TeamManagement", &OnlineHubPage::TeamManagement)
    .Field("StandingsMenu", &OnlineHubPage::StandingsMenu)
    .Field("InfoPopup", &OnlineHubPage::InfoPopup)
    .Field("EndedPopup", &OnlineHubPage::EndedPopup)
    .Method("OnStandingsButtonPressed", &OnlineHubPage::OnStandingsButtonPressed)
    .Method("OnInfoButtonPressed", &OnlineHubPage::OnInfoButtonPressed);

namespace {

// Null when there is no runner, when the runner has no online league yet, or when that league is
// not an OnlineMode, so callers must test the result.
std::shared_ptr<OnlineMode> RunnersMode() {
    const TournamentRunner* runner = TournamentRunner::Instance();
    return runner ? std::dynamic_pointer_cast<OnlineMode>(runner->GetOnline()) : nullptr;
}

/// The slot of a currency, by the economy's names; none for a currency it does not pay in.
std::optional<ItemType> SlotOfCurrency(const std::string& name) {
    // Without the economy's names nothing can be matched, and an empty name is refused first so
    // that it cannot match a currency whose own name is empty.
    const EconomyController* economy = EconomyController::Instance();
    if (!economy || name.empty()) return std::nullopt;
    // The table points at the controller's strings rather than copying them, which is fine because
    // it lives only for this call.
    const std::pair<const std::string*, ItemType> names[] = {
        {&economy->CashCurrencyName, ItemType::Cash},
        {&economy->PucksCurrencyName, ItemType::Pucks},
        {&economy->ContractsCurrencyName, ItemType::Contracts},
        {&economy->ArenaCurrencyName, ItemType::Blueprints},
        {&economy->MedicalCurrencyName, ItemType::Medical},
        {&economy->StrategyCurrencyName, ItemType::Strategy},
        {&economy->TrainingCurrencyName, ItemType::Training},
    };
    for (const auto& [own, slot] : names) {
        if (*own == name) return slot;
    }
    // The caller skips a reward with no slot: it is neither counted in a row nor listed for the
    // currency popup.
    return std::nullopt;
}

// Labels for LogContent only. A type not listed here is logged as kUnknown.
const char* NameOf(RewardData::RewardMessageType type) {
    switch (type) {
        case RewardData::RewardMessageType::kLeaderboardReward: return "kLeaderboardReward";
        case RewardData::RewardMessageType::kLeagueUpdate: return "kLeagueUpdate";
        default: return "kUnknown";
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The period's end

void Ended::OnEnable() {
    // SetRewardData has normally filled the popup before it is shown. If no block is held, the
    // badges are drawn from the saved league instead.
    if (!_rewardData) PopulateFromCurrent();
    ShowPending();
    _pending = CallEvery(0.5f, 1.0f, [this] { ShowPending(); });
    // A claim belongs to one showing of the popup, so each enabling starts without one.
    _rewardsClaimed = false;
}

void Ended::OnDisable() {
    _pending.Stop();
    // The pack or currency screen opens as this popup goes away, and only if the server accepted
    // the claim in ClosePopup. Being disabled in any other way shows no rewards.
    if (_rewardsClaimed) ProcessRewards();
    _rewardsClaimed = false;
}

void Ended::Update() {
    UpdateAndroidBackButton();
}

void Ended::UpdateAndroidBackButton() {
    // The Android back button arrives as Escape. It takes the same path as closing, so a held
    // reward block is claimed here too.
    if (Engine::Input::KeyDown(Engine::Key::Escape)) ClosePopup();
}

void Ended::SetRewardData(const RewardData& rewardData) {
    // The block is copied, so the popup does not depend on the controller's message staying alive.
    // The copy is held until ClosePopup drops it.
    _rewardData = rewardData;
    Populate();
    LogContent();
}

void Ended::Populate() {
    if (_rewardData) {
        PopulateFromRewardData();
    } else {
        PopulateFromCurrent();
    }
    ShowPending();
}

// Gives the row's position in RewardItems, which is also its position in the amounts tally, or -1
// when the layout has no row for the type.
int Ended::FindRewardIndex(RewardItemType rewardType) const {
    for (int i = 0; i < std::ssize(RewardItems); ++i) {
        if (RewardItems[i].RewardType == rewardType) return i;
    }
    return -1;
}

// Forgets what the last block promised. Without this, a block holding only currency could still
// open the pack of the block before it.
void Ended::ClearRewardDisplay() {
    _awardPackOnClose = false;
    _awardPackType = Pack::PackType::Bronze;
    _showCurrencyReceivedPopupOnClose = false;
    _showCurrencyReceivedCurrencyPairs.clear();
}

void Ended::PopulateFromRewardData() {
    // One tally for each row, at the same index. Several rewards of one type add up: cash of 100
    // and then 50 shows as +150.
    std::vector<int> amounts(RewardItems.size(), 0);
    const auto mode = RunnersMode();
    // Both tiers start from the saved one, so a block without a league update shows no change of
    // tier.
    int played = mode ? mode->SaveData()->LastActiveTier : 0, next = played;
    // Ranks in the messages count from 0 and -1 means none was given. The badge gets rank + 1, so
    // rank 2 is drawn as 3 and a missing rank becomes 0, which is drawn as blank.
    int rank = -1;
    bool hasRewards = false;
    ClearRewardDisplay();
    const auto count = [&](ItemType type, int amount) {
        // An amount whose type has no row is dropped from the display only; the flags and the
        // currency list used on closing are set apart from this tally.
        if (const int slot = FindRewardIndex(type); slot >= 0) amounts[slot] += amount;
    };
    for (const auto& message : _rewardData->RewardMessages) {
        if (message.Type == RewardData::RewardMessageType::kLeagueUpdate) {
            // The first message that carries a rank settles it, whether it is a league update or a
            // reward; later ones do not replace it.
            if (rank < 0) rank = message.Rank;
            next = message.Value;
            // The message gives the new tier and the step that led to it. Value 5 with a change of
            // 1 means the period was played at tier 4 and the next is at 5.
            played = message.Value - message.ValueChange;
            continue;
        }
        if (!message.MesssageRewards) continue;
        if (rank < 0) rank = message.Rank;
        for (const auto& reward : *message.MesssageRewards) {
            if (reward.Type == RewardData::RewardType::kItem) {
                _awardPackOnClose = true;
                // One pack type is kept, so with several items in a block the last one decides
                // both the pack opened on closing and the sprite in the item row. The row's amount
                // still sums them all.
                _awardPackType = Pack::GetPackTypeFromPrefixMatch(reward.CurrencyOrItemName);
                if (const int slot = FindRewardIndex(ItemType::Item); slot >= 0) {
                    if (RewardItems[slot].Icon && AssetReferences)
                        RewardItems[slot].Icon->Sprite =
                            AssetReferences->GetPackSprite(_awardPackType);
                }
                count(ItemType::Item, reward.CurrencyOrItemAmount);
            } else if (const auto slot = SlotOfCurrency(reward.CurrencyOrItemName)) {
                _showCurrencyReceivedPopupOnClose = true;
                // Each currency reward is listed separately for the popup on closing, even where
                // the row above merges several into one amount.
                _showCurrencyReceivedCurrencyPairs.push_back(
                    {Tolvane::Economy::CurrencyCollection::GetCurrency(reward.CurrencyOrItemName),
                     reward.CurrencyOrItemAmount});
                count(*slot, reward.CurrencyOrItemAmount);
            }
        }
        // Reached for a message that has a reward list, even an empty one. It brings up the claim
        // button in place of continue.
        hasRewards = true;
    }
    ShowCompetitionInfo(TournamentBadge, played, rank + 1);
    // True for a change of tier in either direction, since only the difference is tested.
    const bool promotion = next != played;
    if (promotion) {
        // The next tier has not been played yet, so it is drawn with rank 0, which leaves the rank
        // text blank.
        ShowCompetitionInfo(PromotedBadge, next, 0);
    } else {
        HideCompetitionInfo(PromotedBadge);
    }
    // With an animator the container starts hidden and the animator is switched on or off; without
    // one the container is shown or hidden directly.
    if (PromotionAnimator) {
        SetActive(PromotionContainer, false);
        PromotionAnimator->SetEnabled(promotion);
    } else {
        SetActive(PromotionContainer, promotion);
    }
    for (int i = 0; i < std::ssize(RewardItems); ++i) {
        const RewardItem& item = RewardItems[i];
        SetActive(item.Container, amounts[i] > 0);
        // Items and energy are things to count and read as x2, while currencies are sums and read
        // as +150.
        const bool counted =
            item.RewardType == ItemType::Item || item.RewardType == ItemType::Energy24h;
        SetText(item.Amount, (counted ? "x" : "+") + LocalisedNumber(amounts[i]));
    }
    SetActive(ContinueButton, !hasRewards);
    SetActive(ClaimButton, hasRewards);
    SetActive(Confetti, promotion || hasRewards);
    SetActive(RewardContainer, hasRewards);
}

// Draws the period's end from what the game has saved, with no rewards to claim. The old badge
// uses the last active tier, and the new one the tier the server client reports.
void Ended::PopulateFromCurrent() {
    if (!TournamentRunner::Instance()) {
        HideCompetitionInfo(TournamentBadge);
        HideCompetitionInfo(PromotedBadge);
    } else {
        const auto mode = RunnersMode();
        std::string period;
        int tier = 0;
        if (mode) {
            period = mode->SaveData()->LastActiveInstanceId.value_or("");
            // Must be set before the client is asked for the user's tier below, which uses this
            // id.
            _competitionId = mode->GetLastCompetitionId();
            tier = mode->SaveData()->LastActiveTier;
        }
        ShowCompetitionInfo(TournamentBadge, tier, GetRank(period));
        auto* client = Client();
        ShowCompetitionInfo(PromotedBadge, client ? client->GetUserTier(_competitionId) : 0, 0);
    }
    // There is no reward block on this path, so every row is hidden and continue is offered
    // instead of claim.
    for (const RewardItem& item : RewardItems) SetActive(item.Container, false);
    SetActive(ContinueButton, true);
    SetActive(ClaimButton, false);
    if (PromotionAnimator) {
        SetActive(PromotionContainer, false);
        PromotionAnimator->SetEnabled(true);
    }
}

int Ended::GetRank(const std::string& competitionInstanceId) const {
    const auto* controller = OnlineCompetitionController::Instance();
    if (!controller) return 0;
    const auto active = controller->GetActiveCompetition();
    const auto pending = controller->GetPendingCompetition();
    const std::string pendingId = pending ? pending->CompetitionUniqueIdentifier() : "";
    if (!active) return GetLeaderboardRank(pendingId, true);
    // The hash identifies one period. If the asked period is still the active one, its rank is on
    // the current board; otherwise the previous period's board is read.
    if (active->CurrentTimePeriodMD5() == competitionInstanceId)
        return GetLeaderboardRank(active->CompetitionUniqueIdentifier(), true);
    return GetLeaderboardRank(pendingId, false);
}

// Finds the row flagged as the local player's. No client, no board and no such row all give 0,
// which ShowCompetitionInfo draws as blank.
int Ended::GetLeaderboardRank(const std::string& competitionId, bool activeLeague) {
    auto* client = Client();
    if (!client) return 0;
    const auto type = LeaderboardData::LeaderboardType::kLeagueLeaderboard;
    const auto board = activeLeague ? client->GetLeaderboard(competitionId, type)
                                    : client->GetPreviousPeriodLeaderboard(competitionId, type);
    if (!board) return 0;
    for (const auto& row : board->Scores) {
        if (row.IsLocalPlayerScore) return row.TablePosition;
    }
    return 0;
}

void Ended::ShowCompetitionInfo(const OnlineButton::CompetitionInfo& info, int tier, int rank) {
    // The container is shown before the mode is checked, so without a mode or definition the badge
    // appears with whatever it last held.
    SetActive(info.Container, true);
    const auto mode = RunnersMode();
    if (!mode || !mode->Definition()) return;
    OnlineButton::DrawTier(info, *mode->Definition(), tier, Assets(AssetReferences));
    SetText(info.Rank, rank != 0 ? std::to_string(rank) : "");
}

void Ended::HideCompetitionInfo(const OnlineButton::CompetitionInfo& info) {
    SetActive(info.Container, false);
}

void Ended::ShowPending() {
    const auto* controller = OnlineCompetitionController::Instance();
    // A competition can be pending while another is in progress. The countdown to the next one
    // appears only in the gap between them.
    const bool show =
        controller && controller->IsCompetitionPending() && !controller->IsCompetitionInProgress();
    SetActive(NextContainer, show);
    if (show) SetPendingTimer();
}

void Ended::SetPendingTimer() {
    const auto* controller = OnlineCompetitionController::Instance();
    auto* client = Client();
    const auto pending = controller && client
                             ? client->GetCompetition(controller->GetPendingCompetitionId())
                             : nullptr;
    // If the competition cannot be found the text is left as it was, and the repeating call tries
    // again.
    if (pending) SetText(NextTimer, CountdownTo(pending->NextPeriodStartTime()));
}

// The claim must be settled before navigating back, because OnDisable reads _rewardsClaimed to
// decide whether to show the rewards. With no block held, the popup just closes.
void Ended::ClosePopup() {
    if (_rewardData) {
        auto* client = Client();
        _rewardsClaimed =
            client && client->MarkPendingRewardForCompetitionAsCollected(
                          _rewardData->CompetitionUniqueIdentifier, _rewardData->RewardGuid);
        Log::Info("Mark Reward Collected returned {}", _rewardsClaimed ? "True" : "False");
        // Dropped whether or not the claim succeeded, so a second close cannot claim it again and
        // the next opening does not show an old block.
        _rewardData.reset();
    }
    if (MenuNavigation) {
        if (const auto mode = RunnersMode()) mode->SetTournamentEndedPopupSeen();
        MenuNavigation->PopupNavigateBack(true);
    }
}

void Ended::ProcessRewards() {
    // The pack screen comes first and takes the currency list with it, so both flags are cleared
    // and the currency popup does not repeat the same amounts. The currency popup is used only
    // when no pack screen can be opened.
    if (_awardPackOnClose && PackOpeningScreen) {
        const int tier = FranchiseTeamManager::UserTier();
        PackOpeningScreen->OpenPack(_awardPackType, tier, Metrics::PackSource::Online,
                                    _showCurrencyReceivedCurrencyPairs);
        _awardPackOnClose = _showCurrencyReceivedPopupOnClose = false;
    } else if (_showCurrencyReceivedPopupOnClose && !_showCurrencyReceivedCurrencyPairs.empty() &&
               CurrencyRewardPopup) {
        CurrencyRewardPopup->Show(_showCurrencyReceivedCurrencyPairs);
        _showCurrencyReceivedPopupOnClose = false;
    }
}

void Ended::LogContent() const {
    if (!_rewardData) return;
    Log::Info("Popup Reward {} contains {} messages {}", _rewardData->RewardGuid,
              _rewardData->RewardCount, _rewardData->RewardMessages.size());
    for (std::size_t i = 0; i < _rewardData->RewardMessages.size(); ++i) {
        const auto& message = _rewardData->RewardMessages[i];
        // A message may have no reward list. Counting it as 0 keeps the loop below from reading
        // through an absent one.
        const std::size_t rewards = message.MesssageRewards ? message.MesssageRewards->size() : 0;
        Log::Info(" - Message {} is a {} r:{} v:{} c:{} containing {} rewards", i,
                  NameOf(message.Type), message.Rank, message.Value, message.ValueChange, rewards);
        for (std::size_t j = 0; j < rewards; ++j) {
            const auto& reward = (*message.MesssageRewards)[j];
            Log::Info(" -- Reward {}: {} {} {}", j,
                      reward.Type == RewardData::RewardType::kItem ? "kItem" : "kCurrency",
                      reward.CurrencyOrItemName, reward.CurrencyOrItemAmount);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Before joining

void OnlineInfoPopup::OnEnable() {
    Refresh();
    _refreshing = CallEvery(0.5f, 0.5f, [this] { Refresh(); });
}

void OnlineInfoPopup::OnDisable() {
    _refreshing.Stop();
}

void OnlineInfoPopup::Refresh() {
    const auto* controller = OnlineCompetitionController::Instance();
    if (!controller) return;
    const bool active = controller->IsCompetitionInProgress();
    const bool pending = controller->IsCompetitionPending();
    SetActive(ActiveContainer, active);
    // When one competition runs and another waits, the running one wins, so the two containers are
    // never shown together. With neither, both are hidden.
    SetActive(PendingContainer, pending && !active);
    // Joining is offered only while a competition is in progress.
    SetActive(OptInButton, active);
    if (active) {
        SetActiveTimers();
    } else if (pending) {
        SetPendingTimers();
    }
}

void OnlineInfoPopup::SetActiveTimers() {
    const auto* controller = OnlineCompetitionController::Instance();
    auto* client = Client();
    const auto active = controller && client
                            ? client->GetCompetition(controller->GetActiveCompetitionId())
                            : nullptr;
    // The running competition counts down to its period's end, while the pending one counts down
    // to its next period's start.
    if (active) SetText(ActiveTimer, CountdownTo(active->CurrentPeriodEndTime()));
}

void OnlineInfoPopup::SetPendingTimers() {
    const auto* controller = OnlineCompetitionController::Instance();
    const auto pending = controller ? controller->GetPendingCompetition() : nullptr;
    if (pending) SetText(PendingTimer, CountdownTo(pending->NextPeriodStartTime()));
}

void OnlineInfoPopup::OnConfirmPressed() {
    if (auto* controller = OnlineCompetitionController::Instance()) {
        // The league is started before opting in because the experience check reads the team from
        // the runner's online mode; without one it logs an error and answers false.
        if (TournamentRunner* runner = TournamentRunner::Instance()) runner->OnStartOnlineClicked();
        controller->OptIn(OnlineHubPage::IsOnlineTeamExperienced());
    }
    ClosePopup();
    // Passing true says the user has just joined, so play goes on at once with a newly made league
    // and sends the team.
    if (Hub) Hub->PlayOnlineMode(true);
}

void OnlineInfoPopup::ClosePopup() {
    if (MenuNavigation) MenuNavigation->PopupNavigateBack(true);
}

// ---------------------------------------------------------------------------------------------
// The hub's online tab

bool OnlineHubPage::IsOnlineTeamExperienced() {
    const auto mode = RunnersMode();
    if (!mode) {
        Log::Error("Asking for online team experience, but onlineMode is null!");
        return false;
    }
    Deck* deck = mode->GetDeck();
    if (!deck) return false;
    // The comparison is strict: with a threshold of 60, an overall of 60 is not experienced and 61
    // is.
    return deck->Squad().TeamAttributes.Overall >
           static_cast<float>(Tolvane::Economy::KeyValues::GetKeyValue("onlineExperienced", 60));
}

// Sends 1 for an experienced team and 0 otherwise. It needs a ready, connected controller, a
// running competition and a saved competition id, which is optional and so is tested before being
// read.
void OnlineHubPage::TellExperienceLevel() {
    const auto* controller = OnlineCompetitionController::Instance();
    auto* client = Client();
    const auto mode = RunnersMode();
    if (!controller || !client || !controller->IsReady() ||
        !OnlineCompetitionController::IsConnected() || !controller->IsCompetitionInProgress() ||
        !mode || !mode->SaveData() || !mode->SaveData()->CompetitionId)
        return;
    client->SetUserExperienceLevel(*mode->SaveData()->CompetitionId,
                                   IsOnlineTeamExperienced() ? 1 : 0);
}

void OnlineHubPage::OnInfoButtonPressed() {
    if (Hub && InfoPopup) Hub->ShowPopup(InfoPopup);
}

void OnlineHubPage::OnStandingsButtonPressed() {
    TournamentRunner* runner = TournamentRunner::Instance();
    if (!runner || !MenuNavigation || !StandingsMenu) return;
    if (!runner->GetOnline()) runner->OnStartOnlineClicked();
    auto* manager = Championship::ChampionshipManager::Instance();
    // The runner is asked again because the league may have been made just above. The active
    // championship is set before the standings open.
    if (manager && runner->GetOnline()) manager->ActiveChampionship = runner->GetOnline();
    MenuNavigation->NavigateForward(StandingsMenu);
}

void OnlineHubPage::PlayOnlineMode(bool sendTeam) {
    auto* controller = OnlineCompetitionController::Instance();
    if (!controller || !controller->IsReady() || !OnlineCompetitionController::IsConnected())
        return Log::Info("Button not ready yet, or no connection.");
    auto* manager = Championship::ChampionshipManager::Instance();
    if (TournamentRunner* runner = TournamentRunner::Instance()) {
        // A league that is absent or not yet started is started here, and the hub is flagged to
        // redraw.
        if (!runner->GetOnline() || !runner->GetOnline()->HasChampionshipStarted()) {
            runner->OnStartOnlineClicked();
            if (Hub) Hub->FlagRefresh();
            // A league just made waits for the next press, unless the user has just joined it.
            if (!sendTeam) return;
        }
        // The mode below is taken from the manager's active championship, so this has to come
        // first.
        if (manager) manager->ActiveChampionship = runner->GetOnline();
    }
    const bool running = controller->IsCompetitionInProgress();
    // Opting in is repeated on each press during a running competition, which also passes on the
    // team's present experience.
    if (running) controller->OptIn(IsOnlineTeamExperienced());
    const auto mode =
        std::dynamic_pointer_cast<OnlineMode>(manager ? manager->ActiveChampionship : nullptr);
    if (mode) {
        const auto active = controller->GetActiveCompetition();
        auto* client = Client();
        // The saved period hash differs from the active one once a new period has started, even if
        // the competition's identifier is the same.
        if (running && active && client &&
            mode->GetCompetitionInstanceId() != active->CurrentTimePeriodMD5()) {
            // A new period has begun: the league follows it at the tier the server gives.
            mode->SetNewCompetitionId(active->CompetitionUniqueIdentifier(),
                                      active->CurrentTimePeriodMD5());
            mode->SaveData()->Tier = client->GetUserTier(active->CompetitionUniqueIdentifier());
            mode->UploadUserTeam();
        } else if (running && sendTeam) {
            // Following a new period has already uploaded the team, so this branch covers only a
            // user who has just joined the period the league is already in.
            mode->UploadUserTeam();
        }
        // A stage without a match is advanced and the press ends there; the next press continues
        // from the new stage. The manager cannot be null here, since the mode was obtained from
        // it.
        if (mode->IsNonMatchStage()) {
            manager->AdvanceTournament();
            if (Hub) Hub->FlagRefresh();
            return;
        }
    }
    if (!MenuNavigation) return;
    if (StandingsMenu) {
        // The table comes first: it waits for an opponent, and its continue leads to the team.
        MenuNavigation->BeginFlow(MenuNavigation::FlowType::PreMatch);
        MenuNavigation->NavigateForward(StandingsMenu);
    } else if (TeamManagement) {
        // The team screen opens as part of the pre-match flow only if there is a fixture to play;
        // otherwise it is a plain visit.
        if (running && mode && mode->GetUserFixture())
            MenuNavigation->BeginFlow(MenuNavigation::FlowType::PreMatch);
        MenuNavigation->NavigateForward(TeamManagement);
    }
}

void OnlineHubPage::OnEnable() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    auto* controller = OnlineCompetitionController::Instance();
    if (!manager || !controller) return;
    const TutorialProgressData& log = manager->GetFranchise().Tutorials();
    // Locks the league for a club whose tutorial log has neither event. Once either has fired, the
    // controller's state is left alone.
    if (!log.HasEventFired(TutorialEvents::kOnlineLocked) &&
        !log.HasEventFired(TutorialEvents::kOnlineUnlocked))
        controller->SetLocked();
}

void OnlineHubPage::Update() {
    // Twice a second is soon enough, and keeps the hub's frames free of the checks.
    const float now = Engine::Time::RealSinceStart();
    if (now < _nextCheck) return;
    _nextCheck = now + kCheckInterval;
    // The hub lets the club in on its first promotion; the controller must hear of it.
    auto* controller = OnlineCompetitionController::Instance();
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    // Acts only while the controller is still locked, so the unlock is passed on once and not at
    // every check.
    if (controller && manager && controller->IsLocked() &&
        manager->GetFranchise().Tutorials().HasEventFired(TutorialEvents::kOnlineUnlocked))
        controller->SetUnlocked();
}

bool OnlineHubPage::IsReady() const {
    const auto* controller = OnlineCompetitionController::Instance();
    return controller && controller->IsReady();
}

bool OnlineHubPage::IsLocked() const {
    auto* controller = OnlineCompetitionController::Instance();
    // A missing controller counts as locked, whereas readiness and opting in count as false
    // without one.
    return !controller || controller->IsLocked();
}

bool OnlineHubPage::IsOptedIn() const {
    const auto* controller = OnlineCompetitionController::Instance();
    return controller && controller->IsOptedIn();
}

// Returns true only when it has opened the popup. It can be called repeatedly: it does nothing
// while the hub shows a popup or this one is already active.
bool OnlineHubPage::ShowPeriodEndedIfDue() {
    if (!Hub || Hub->IsShowingPopup() || !EndedPopup || EndedPopup->IsActiveSelf()) return false;
    auto* controller = OnlineCompetitionController::Instance();
    const auto mode = RunnersMode();
    if (!controller || !mode) return false;
    // The ending is recorded first, before the checks below ask whether it should be shown.
    if (mode->HasLastTournamentEnded()) mode->SetTournamentEnded();
    if (controller->HasPendingRewardMessages()) {
        const RewardData* block = controller->GetNextRewardMessage();
        auto* popup = EndedPopup->GetComponent<OnlineCompetitionEndedPopup>();
        if (!block || !popup) return false;
        // The popup is filled before it is shown, so its OnEnable finds the block and does not
        // fall back on the saved league. One block is taken per call, and further ones wait until
        // this popup has closed.
        popup->SetRewardData(*block);
        Hub->ShowPopup(EndedPopup);
        return true;
    }
    if (!mode->ShouldShowTournamentEnded() || !controller->CanShowTournamentEndedPopup()) {
        // Nothing is due, so the wait is forgotten and a later ending gets its full time.
        _endedNoticedAt.reset();
        return false;
    }
    // The server's message, with the rank, the new tier and the rewards, says it best; without
    // one after a while, the popup tells what the game remembers.
    const float now = Engine::Time::RealSinceStart();
    if (!_endedNoticedAt) _endedNoticedAt = now;
    // The first call that notices the ending only starts the clock. Noticed at 100 seconds, the
    // popup opens on the first call at or after 100 plus kRewardWaitSeconds, unless a reward
    // message arrives sooner and is shown above.
    if (now - *_endedNoticedAt < kRewardWaitSeconds) return false;
    _endedNoticedAt.reset();
    // No block is passed here, so unless the popup already holds one, OnEnable fills it from the
    // saved league.
    Hub->ShowPopup(EndedPopup);
    return true;
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
