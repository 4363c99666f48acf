/*
 * Draws the online league's table, for the running period or the previous one. PopulateTable is
 * the centre: opening the page, a leaderboard update, the end of the loading wait and the two
 * period buttons lead to it, and it replaces the old rows with new ones from the client's board.
 * _showPrevious decides which period is read; _originalFlow, taken on forward entry, decides
 * whether the page is a step towards a match. Update then scrolls to the user's row over a few
 * frames, and RefreshMenuFlow begins or ends the pre-match flow as the data allows.
 */
#include "online_competitions/screens/online_standings.h"

#include <fmt/format.h>

#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hub/fixture_sides.h"
#include "economy/packs/pack.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/platform/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "online_competitions/mode/online_mode.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "online_competitions/screens/wiring.h"
#include "shell/assets/menu_asset_references.h"
#include "shell/formatting.h"
#include "shell/layout/scroll_rect_ensure_visible.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Shell::LocalisedNumber;
using Shell::MenuAssetReferences;
using Shell::MenuNavigation;

using Championship::ShowUserFixture;

using Club::HockeyTeamData;
using Economy::Pack;

using Club::FranchiseTeamManager;

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues

namespace Log = Engine::Log;

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::RewardData;
using Row = OnlineStandingsRow;
using Table = OnlineStandingsTable;

// A plain value held in the row's Rewards list, so it has no component base. The stored name joins
// the outer and inner type with a plus, unlike the C++ spelling.
ENGINE_TYPE(OnlineStandingsRow::RewardInfo)
    .StoredAs("OnlineStandingsRow+RewardInfo")
    .Field("Container", &Row::RewardInfo::Container)
    .Field("Icon", &Row::RewardInfo::Icon)
    .Field("Amount", &Row::RewardInfo::Amount);

ENGINE_TYPE(OnlineStandingsRow, Engine::Component)
    .Field("Position", &Row::Position)
    .Field("TeamName", &Row::TeamName)
    .Field("Points", &Row::Points)
    .Field("PromotionTiers", &Row::PromotionTiers)
    .Field("Flag", &Row::Flag)
    .Field("Background", &Row::Background)
    .Field("ChampionsIcon", &Row::ChampionsIcon)
    .Field("PromotionIcon", &Row::PromotionIcon)
    .Field("RelegationIcon", &Row::RelegationIcon)
    .Field("UserTeamColour", &Row::UserTeamColour)
    .Field("OtherTeamColourOdd", &Row::OtherTeamColourOdd)
    .Field("OtherTeamColourEven", &Row::OtherTeamColourEven)
    .Field("Rewards", &Row::Rewards);

// The two term fields are marked kTerm because they go to NoDataMessage through SetTerm, as keys
// to be localised and not as text to show. The methods at the end are registered by name, so
// renaming one means keeping its string in step with whatever refers to it.
ENGINE_TYPE(OnlineStandingsTable, Engine::Component)
    .Field("MenuNavigation", &Table::MenuNavigation)
    .Field("TeamMenu", &Table::TeamMenu)
    .Field("AssetReferences", &Table::AssetReferences)
    .Field("TableParent", &Table::TableParent)
    .Field("RowPrefab", &Table::RowPrefab)
    .Field("NoScoreRowPrefab", &Table::NoScoreRowPrefab)
    .Field("ChampionRowPrefab", &Table::ChampionRowPrefab)
    .Field("SeparatorPrefab", &Table::SeparatorPrefab)
    .Field("PromotionRowPrefab", &Table::PromotionRowPrefab)
    .Field("Title", &Table::Title)
    .Field("ScreenTitle", &Table::ScreenTitle)
    .Field("TeamNameTitle", &Table::TeamNameTitle)
    .Field("ScrollAdjuster", &Table::ScrollAdjuster)
    .Field("TournamentBadge", &Table::TournamentBadge)
    .Field("LoadingContainer", &Table::LoadingContainer)
    .Field("NoDataContainer", &Table::NoDataContainer)
    .Field("NoDataMessage", &Table::NoDataMessage)
    .Field("PreviousLeaderboardButton", &Table::PreviousLeaderboardButton)
    .Field("CurrentLeaderboardButton", &Table::CurrentLeaderboardButton)
    .Field("ContinueButton", &Table::ContinueButton)
    .Field("NextFixtureContainer", &Table::NextFixtureContainer)
    .Field("HomeTeamName", &Table::HomeTeamName)
    .Field("AwayTeamName", &Table::AwayTeamName)
    .Field("HomeTeamShirt", &Table::HomeTeamShirt)
    .Field("AwayTeamShirt", &Table::AwayTeamShirt)
    .Field("HomeTeamOverall", &Table::HomeTeamOverall)
    .Field("HomeTeamOverallRadial", &Table::HomeTeamOverallRadial)
    .Field("AwayTeamOverall", &Table::AwayTeamOverall)
    .Field("AwayTeamOverallRadial", &Table::AwayTeamOverallRadial)
    .Field("HomeTeamUserIcon", &Table::HomeTeamUserIcon)
    .Field("AwayTeamUserIcon", &Table::AwayTeamUserIcon)
    .Field("MaximumRows", &Table::MaximumRows)
    .Field("LoadingTimeoutTime", &Table::LoadingTimeoutTime)
    .Field("GenericFailureTerm", &Table::GenericFailureTerm, Engine::kTerm)
    .Field("ExpiredTerm", &Table::ExpiredTerm, Engine::kTerm)
    .Method("BackButtonPressed", &Table::BackButtonPressed)
    .Method("ContinueButtonPressed", &Table::ContinueButtonPressed)
    .Method("OnPreviousPressed", &Table::OnPreviousPressed)
    .Method("OnCurrentPressed", &Table::OnCurrentPressed);

namespace {

/// Frames in which a table built anew, or one whose window changed shape, is centred on the user's
/// row: the rows take their places over the first few.
constexpr int kRefocusFrames = 3;

// Between periods there is no active competition, so the rewards and tier moves shown beside the
// rows come from the announced one. Null when there is no controller or neither competition
// exists.
OnlineCompetitionController::Competition ActiveElsePending() {
    const auto* controller = OnlineCompetitionController::Instance();
    if (!controller) return nullptr;
    auto competition = controller->GetActiveCompetition();
    return competition ? competition : controller->GetPendingCompetition();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A row

void Row::ShowMoves(int rowIndex, int tablePosition, int promotionLevels) {
    // The top row gets the champions icon in place of an arrow: with +1 at position 1 the "+1"
    // text still shows, but the promotion icon stays off because the position must be above 1.
    SetActive(ChampionsIcon, rowIndex == 0);
    SetActive(PromotionIcon, promotionLevels > 0 && tablePosition > 1);
    SetActive(RelegationIcon, promotionLevels < 0 && tablePosition > 1);
    if (PromotionTiers) {
        // Only a promotion needs its sign added, since to_string already writes the minus: 2 gives
        // "+2" and -1 gives "-1". A change of 0 hides the text altogether.
        PromotionTiers->SetValue(promotionLevels > 0 ? fmt::format("+{}", promotionLevels)
                                                     : std::to_string(promotionLevels));
        PromotionTiers->Object().SetActive(promotionLevels != 0);
    }
}

void Row::HideRewards() {
    for (const RewardInfo& slot : Rewards) SetActive(slot.Container, false);
}

// Fills the row from a real score. It ends by hiding every reward slot, so SetRewardData has to be
// called after it, not before.
void Row::SetRowData(const Score& onlineTeam, int rowIndex, int promotionLevels,
                     const MenuAssetReferences* assetReferences) {
    if (!TeamName) return;
    _rowData = onlineTeam;
    std::string name = onlineTeam.GameUserName;
    // A user who never chose a gamer name plays under the club's.
    if (name.empty() && onlineTeam.IsLocalPlayerScore && FranchiseTeamManager::Instance())
        name = FranchiseTeamManager::Instance()->GetFranchise().TeamInfo().TeamName.value_or("");
    TeamName->SetValue(name);
    if (Flag) {
        Flag->Object().SetActive(assetReferences != nullptr);
        if (assetReferences)
            Flag->Sprite = assetReferences->GetFlagForISOCountryCode(onlineTeam.CountryCode);
    }
    // A user without points has no rank worth showing, so the position reads "-" while the points
    // still read "0".
    SetText(Position, onlineTeam.Score != 0 ? std::to_string(onlineTeam.TablePosition) : "-");
    // The cast drops any fraction instead of rounding it.
    SetText(Points, std::to_string(static_cast<long long>(onlineTeam.Score)));
    ShowMoves(rowIndex, onlineTeam.TablePosition, promotionLevels);
    if (Background) {
        // The user's colour wins over the stripes. The stripe names count from one while rowIndex
        // counts from zero: index 0 is the first line and takes the odd colour, index 1 the even
        // one.
        Background->Color = onlineTeam.IsLocalPlayerScore ? UserTeamColour
                            : rowIndex % 2 == 1           ? OtherTeamColourEven
                                                          : OtherTeamColourOdd;
    }
    HideRewards();
}

// Fills a row for a rank that nobody has scored for yet, so that its reward and tier move can
// still be seen. The position is given by the caller because there is no score to read it from,
// and _rowData is emptied to match.
void Row::SetEmptyRowData(int position, int rowIndex, int promotionLevels) {
    _rowData.reset();
    if (Flag) Flag->Object().SetActive(false);
    SetText(TeamName, "--");
    SetText(Position, std::to_string(position));
    SetText(Points, "-");
    ShowMoves(rowIndex, position, promotionLevels);
    if (Background)
        Background->Color = rowIndex % 2 == 1 ? OtherTeamColourEven : OtherTeamColourOdd;
    HideRewards();
}

// Switches on one slot per reward and leaves the others as HideRewards left them. With no band, no
// reward list or no assets it changes nothing, so the row simply shows no rewards.
void Row::SetRewardData(const RewardBand* rewardInfo, const MenuAssetReferences* assetReferences) {
    if (!rewardInfo || !rewardInfo->Rewards || !assetReferences) return;
    const auto& rewards = *rewardInfo->Rewards;
    // Stops at the shorter of the two lists: a band with four rewards on a row with three slots
    // shows the first three.
    for (std::size_t k = 0; k < rewards.size() && k < Rewards.size(); ++k) {
        const RewardInfo& slot = Rewards[k];
        SetActive(slot.Container, true);
        const auto& reward = rewards[k];
        const bool item = reward.Type == RewardData::RewardType::kItem;
        if (slot.Icon) {
            // An item is drawn as a pack whose type is matched from the start of the item's name;
            // anything else is looked up as a currency. The amount follows the same split, "x2"
            // for items and "+500" for currencies.
            slot.Icon->Sprite =
                item ? assetReferences->GetPackSprite(
                           Pack::GetPackTypeFromPrefixMatch(reward.CurrencyOrItemName))
                     : assetReferences->GetCurrencyIcon(reward.CurrencyOrItemName);
        }
        SetText(slot.Amount, (item ? "x" : "+") + LocalisedNumber(reward.CurrencyOrItemAmount));
    }
}

// ---------------------------------------------------------------------------------------------
// The table

OnlineMode* Table::Mode() const {
    auto* manager = Championship::ChampionshipManager::Instance();
    // The cast yields null when another kind of championship is active, so callers must check the
    // result before using it.
    return manager ? dynamic_cast<OnlineMode*>(manager->ActiveChampionship.get()) : nullptr;
}

void Table::OnEnable() {
    // Only forward navigation records the flow. Coming back from a later screen keeps the value
    // from the first entry, by which time RefreshMenuFlow may have changed the current flow.
    if (MenuNavigation::LastOperation() == MenuNavigation::NavigationType::Forwards)
        _originalFlow = MenuNavigation::Flow();
    // Set before PopulateTable, which reads it to choose between the loading sign and the no-data
    // message.
    _isLoading = true;
    _showPrevious = false;
    PopulateTable();
    RefreshMenuFlow();
    auto& events = RecurringLeaderboardsAndLeaguesApi::Events();
    events.OnLeaderboardUpdated.Add(this, &Table::OnLeaderboardUpdated);
    events.OnLeagueOpponentsUpdated.Add(this, &Table::OnOpponentDataDownloaded);
    // PopulateTable has just set _hasLeaderboard. Without a board the loading sign stays until an
    // update brings one or LoadingWait runs out.
    if (!_hasLeaderboard) {
        _loading = StartRoutine(LoadingWait());
    } else {
        _isLoading = false;
    }
}

void Table::OnDisable() {
    auto& events = RecurringLeaderboardsAndLeaguesApi::Events();
    events.OnLeaderboardUpdated.Remove(this);
    events.OnLeagueOpponentsUpdated.Remove(this);
}

// Gives the server LoadingTimeoutTime seconds of real time. Clearing _isLoading before filling the
// table again is what turns the loading sign into the no-data message if there is still no board.
// A page that is no longer active is not refilled.
Engine::Routine Table::LoadingWait() {
    co_await Engine::NextFrame();
    co_await Engine::WaitForRealSeconds(LoadingTimeoutTime);
    _isLoading = false;
    if (Object().IsActiveInHierarchy()) PopulateTable();
}

void Table::Update() {
    // A window that changes shape moves the rows within the view: the user's row is found again,
    // for as many frames as after the previous/current toggle while the layout settles.
    if (const Engine::Vector2 size = Engine::Screen::Size(); size != _shownScreenSize) {
        // A stored size of zero means that no size has been seen yet, so the first measurement
        // does not count as a resize.
        const bool resized = _shownScreenSize != Engine::Vector2{0.0f};
        _shownScreenSize = size;
        if (resized && _userRow) {
            _focusRow = _userRow;
            _focusAttempts = kRefocusFrames;
        }
    }
    if (!ScrollAdjuster || !_focusRow) return;
    if (auto* rect = _focusRow->GetComponent<Engine::UI::RectTransform>())
        ScrollAdjuster->CenterOnItem(*rect, true);
    // Centring comes before the countdown, so a count of 3 centres on three frames and then lets
    // go of the row, leaving the user free to scroll.
    if (--_focusAttempts <= 0) _focusRow = nullptr;
}

// Other leaderboard types are ignored. The table is filled first and the flow refreshed after,
// since a board that has just arrived can be what the pre-match flow was waiting for.
void Table::OnLeaderboardUpdated(const std::string& /*competitionId*/, LeaderboardType type) {
    if (type != LeaderboardType::kLeagueLeaderboard) return;
    PopulateTable();
    RefreshMenuFlow();
}

// Moves the mode to the running period and takes the user's tier in it from the client. Both the
// competition and the client are required up front, so the id is not changed without the tier.
void Table::FollowActiveInstance(OnlineMode& mode) const {
    const auto* controller = OnlineCompetitionController::Instance();
    const auto active = controller ? controller->GetActiveCompetition() : nullptr;
    auto* client = Client();
    if (!active || !client) return;
    mode.SetNewCompetitionId(active->CompetitionUniqueIdentifier(), active->CurrentTimePeriodMD5());
    mode.SaveData()->Tier = client->GetUserTier(active->CompetitionUniqueIdentifier());
}

void Table::OnOpponentDataDownloaded(const std::string& /*competitionId*/) {
    OnlineMode* mode = Mode();
    if (!mode) return;
    const auto* controller = OnlineCompetitionController::Instance();
    const auto active = controller ? controller->GetActiveCompetition() : nullptr;
    // A new period may have begun while the data was under way. The mode has to follow it before
    // the opponent and fixture are read below, or they would be those of the old period.
    if (active && mode->GetCompetitionInstanceId() != active->CurrentTimePeriodMD5())
        FollowActiveInstance(*mode);
    const auto opponent = mode->GetNextOpponentTeamData();
    const auto* fixture = mode->GetUserFixture();
    // Both halves are needed to draw the match. Until then the fixture panel stays as it is.
    if (!opponent || !fixture) {
        Log::Info("We got a data download, but {}{}", fixture ? " " : "fixture is null ",
                  opponent ? "" : "opponent is null");
        return;
    }
    // Only the fixture depends on opponent data, so the rows are left alone and the user's scroll
    // position with them.
    PopulateFixture(*mode);
    RefreshMenuFlow();
}

int Table::RowCount() const {
    if (!TableParent) return 0;
    int count = 0;
    for (const auto* child : TableParent->Children())
        count += child->GetComponent<Row>() != nullptr;
    return count;
}

void Table::ClearTable() {
    if (!TableParent) return;
    // The list is copied because destroying a child at once changes the parent's own list during
    // the loop.
    const std::vector<Engine::SceneObject*> children = TableParent->Children();
    for (Engine::SceneObject* child : children) {
        if (child->GetComponent<Row>()) Engine::DestroyImmediate(child);
    }
}

// Returns the first band that holds the row, or null. The row counts from zero and both ends are
// included: a band from 0 to 2 covers the rows shown as positions 1 to 3. The pointer leads into
// the competition's list, so use it at once and do not store it.
const Table::RewardBand* Table::GetLeaderboardRewardForRow(int row) const {
    const auto competition = ActiveElsePending();
    if (!competition || !competition->LeagueLeaderboardRewards()) return nullptr;
    for (const RewardBand& band : *competition->LeagueLeaderboardRewards()) {
        if (band.StartRank <= row && row <= band.EndRank) return &band;
    }
    return nullptr;
}

// Looks the row up as GetLeaderboardRewardForRow does, with a zero-based row and both ends
// included. The updates belong to the active or announced competition, so a previous period's
// table gets 0 throughout.
int Table::GetTierChangeForRow(int row) const {
    if (_showPrevious) return 0;
    const auto competition = ActiveElsePending();
    if (!competition || !competition->HasTierLeagueUpdates()) return 0;
    for (const auto& update : *competition->TierLeagueUpdates()) {
        if (update.StartRank <= row && row <= update.EndRank) return update.ChangeAmount;
    }
    return 0;
}

void Table::ShowCompetitionInfo(const OnlineButton::CompetitionInfo& info, int tier) {
    // The badge container is switched on before the checks, so it shows even when there is no
    // definition to draw the tier from.
    SetActive(info.Container, true);
    OnlineMode* mode = Mode();
    if (!mode || !mode->Definition()) return;
    OnlineButton::DrawTier(info, *mode->Definition(), tier, Assets(AssetReferences));
}

void Table::HideCompetitionInfo(const OnlineButton::CompetitionInfo& info) {
    SetActive(info.Container, false);
}

// Rebuilds the whole page from current state, so it can be called again at any time. The title,
// fixture and period buttons are set before the board is looked up and stay right when there is
// none.
void Table::PopulateTable() {
    if (!TableParent || !RowPrefab || !_isVisible) {
        Log::Info("One of: TableParent is null, RowPrefab is null or _isVisible is false");
        return;
    }
    auto* manager = Championship::ChampionshipManager::Instance();
    if (!manager || !manager->ActiveChampionship) {
        Log::Info("ActiveChampionship is null");
        return;
    }
    // Tests the flow at entry and not the current one, which RefreshMenuFlow may have ended in the
    // meantime.
    SetActive(ContinueButton, _originalFlow == MenuNavigation::FlowType::PreMatch);
    ClearTable();
    OnlineMode* mode = Mode();
    if (!mode) {
        Log::Info("Trying to show the Online table without actually being in Online Mode.");
        return;
    }
    SetText(Title, mode->GetLeagueName(_selectedLeague, {}));
    if (mode->Definition()) SetText(ScreenTitle, mode->Definition()->GetDisplayName());
    SetText(TeamNameTitle, mode->GetTeamName(mode->GetUserTeamId()));

    const auto* controller = OnlineCompetitionController::Instance();
    auto* client = Client();
    std::string id = mode->GetLastCompetitionId();
    // A mode that has not yet played any competition has no id, so it is first moved to the active
    // one and the id is then taken from the controller.
    if (id.empty() && controller && controller->GetActiveCompetition()) {
        FollowActiveInstance(*mode);
        id = controller->GetActiveCompetitionId();
    }
    Log::Info("Competition id is {}", id);
    if (client && client->IsLeaderboardEnabled(id, LeaderboardType::kLeagueLeaderboard))
        Log::Info("which has a League leaderboard");

    PopulateFixture(*mode);
    SetActive(PreviousLeaderboardButton, !_showPrevious);
    SetActive(CurrentLeaderboardButton, _showPrevious);

    std::shared_ptr<WexmoorPackages::RecurringLeaderboardsAndLeagues::LeaderboardData> board;
    if (client && !_showPrevious) {
        board = client->GetLeaderboard(id, LeaderboardType::kLeagueLeaderboard);
    } else if (client) {
        const auto pending = controller ? controller->GetPendingCompetition() : nullptr;
        // While a competition is only announced, the previous board is asked for only if the user
        // took part in that period.
        if (!pending || pending->UserActiveInPreviousPeriod())
            board = client->GetPreviousPeriodLeaderboard(id, LeaderboardType::kLeagueLeaderboard);
    }
    _hasLeaderboard = board != nullptr;
    // The board's split value is used as its tier, so the badge fits the table on show; the saved
    // tier stands in when there is no board.
    ShowCompetitionInfo(TournamentBadge, board ? board->SplitValueAsInt() : mode->SaveData()->Tier);

    SetActive(LoadingContainer, _isLoading && !board);
    SetActive(NoDataContainer, !_isLoading && !board);
    if (!board) {
        const auto active = controller ? controller->GetActiveCompetition() : nullptr;
        // "Expired" covers no running competition, or a previous period the user took no part in.
        // Any other lack of a board is reported as a general failure.
        const bool expired = !active || (_showPrevious && !active->UserActiveInPreviousPeriod());
        if (NoDataMessage) NoDataMessage->SetTerm(expired ? ExpiredTerm : GenericFailureTerm);
        Log::Info("Leaderboard is null");
        return;
    }
    const auto& scores = board->Scores;
    const int n = static_cast<int>(scores.size());
    Log::Info("Leaderboard has {} scores, NumberTopScores = {}", n, board->NumberTopScores);

    // Twice the number of scores is enough: placeholders can appear only on rows below n, so at
    // most n of them join the n entries.
    int rows = 2 * n, start = 0;
    if (MaximumRows >= 1 && MaximumRows < 2 * n) {
        const auto user =
            std::ranges::find_if(scores, [](const auto& s) { return s.IsLocalPlayerScore; });
        if (user != scores.end()) {
            // Cuts a window around the user, made odd so that it has a middle row. With
            // MaximumRows 11, 50 scores and the user at position 20, start is 20 - 5 = 15 and rows
            // 15 to 25 are drawn. A limit of 10 gives 9 rows.
            rows = MaximumRows % 2 == 1 ? MaximumRows : MaximumRows - 1;
            start = user->TablePosition - (MaximumRows - 1) / 2;
            // The lower bound must be applied last: with 8 scores and 11 rows, n - rows is -3, and
            // start has to end at 0.
            start = std::max(0, std::min(start, n - rows));
        } else {
            // The user is not on the board, so the window is taken from the top.
            rows = MaximumRows;
        }
    }

    // ClearTable has destroyed the rows these pointed to. They stay null if the user's row is not
    // drawn, and Update then has nothing to centre.
    _focusRow = nullptr;
    _userRow = nullptr;
    bool separated = false;
    // r is the row on screen and i the next score to place. They part once placeholders appear:
    // with scores 30, 10, 0, 0 and rewards for rows 0 to 2, row 2 becomes a placeholder for
    // position 3, and the two users without points follow in rows 3 and 4.
    for (int r = start, i = start; r < start + rows && i < n; ++r) {
        const bool current = !_showPrevious && r < n;
        const RewardBand* band = current ? GetLeaderboardRewardForRow(r) : nullptr;
        const int move = current ? GetTierChangeForRow(r) : 0;
        const auto& entry = scores[i];
        bool completes = false;
        // A rank that pays or moves a tier is not given to someone without points. The placeholder
        // takes the row and i stays put, so the same entry is tried again on the next row.
        if (entry.Score == 0 && (move != 0 || band)) {
            Row& placeholder = Engine::Instantiate(RowPrefab, TableParent.Get());
            placeholder.SetEmptyRowData(r + 1, r, move);
            placeholder.SetRewardData(band, Assets(AssetReferences));
        } else {
            // The separator is drawn once, ahead of the first user without points.
            if (entry.Score == 0 && !separated) {
                separated = true;
                if (SeparatorPrefab) Engine::Instantiate(SeparatorPrefab, TableParent.Get());
            }
            const auto& prefab =
                entry.Score == 0 && NoScoreRowPrefab ? NoScoreRowPrefab : RowPrefab;
            Row& row = Engine::Instantiate(prefab, TableParent.Get());
            row.SetRowData(entry, r, move, Assets(AssetReferences));
            row.SetRewardData(band, Assets(AssetReferences));
            if (entry.IsLocalPlayerScore) _focusRow = _userRow = &row.Object();
            completes = ++i == n;
        }
        // Sets the champion's row apart from those below it, so it is left out when the first row
        // is also the last.
        if (r == 0 && !completes && ChampionRowPrefab)
            Engine::Instantiate(ChampionRowPrefab, TableParent.Get());
        if (completes) break;
    }
}

void Table::PopulateFixture(OnlineMode& champ) {
    const auto* controller = OnlineCompetitionController::Instance();
    // Outside a running competition the fixture counts as absent even if the mode still holds one,
    // which hides the panel.
    const Championship::Fixture* fixture =
        controller && controller->IsCompetitionInProgress() ? champ.GetUserFixture() : nullptr;
    SetActive(NextFixtureContainer, fixture && !_showPrevious);
    if (!fixture || _showPrevious) return;
    ShowUserFixture(champ, *fixture,
                    {HomeTeamName, HomeTeamShirt, HomeTeamOverall, HomeTeamOverallRadial},
                    {AwayTeamName, AwayTeamShirt, AwayTeamOverall, AwayTeamOverallRadial},
                    HomeTeamUserIcon, AwayTeamUserIcon);
}

// Acts only if the page was entered on the way to a match. It ends the pre-match flow when the
// competition stops, and begins it again once a later update has everything in place.
void Table::RefreshMenuFlow() {
    if (_originalFlow != MenuNavigation::FlowType::PreMatch || !Mode() || !MenuNavigation) return;
    const auto* controller = OnlineCompetitionController::Instance();
    const bool inProgress = controller && controller->IsCompetitionInProgress();
    if (MenuNavigation::Flow() == MenuNavigation::FlowType::PreMatch) {
        if (!inProgress) MenuNavigation->EndFlow(MenuNavigation::FlowType::PreMatch);
        return;
    }
    OnlineMode& mode = *Mode();
    // A match needs all of these: a running competition, a leaderboard, a fixture and the
    // opponent's team. They can arrive in separate downloads, which is why both update handlers
    // call this method.
    if (inProgress && controller->HasLeaderboard() && mode.GetUserFixture() &&
        mode.GetNextOpponentTeamData())
        MenuNavigation->BeginFlow(MenuNavigation::FlowType::PreMatch);
}

void Table::BackButtonPressed() {
    if (MenuNavigation) MenuNavigation->NavigateBack();
}

void Table::ContinueButtonPressed() {
    if (MenuNavigation && TeamMenu) MenuNavigation->NavigateForward(TeamMenu);
}

void Table::OnPreviousPressed() {
    // The flag and the frame count are set first because PopulateTable reads the one to choose the
    // board, and Update uses the other to centre the row it finds.
    _showPrevious = true;
    _focusAttempts = kRefocusFrames;
    PopulateTable();
}

void Table::OnCurrentPressed() {
    _showPrevious = false;
    _focusAttempts = kRefocusFrames;
    PopulateTable();
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
