#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "online_competitions/competition_data.h"
#include "online_competitions/screens/online_buttons.h"
#include "shell/menus/menu_navigation.h"

namespace Shell {
class ScrollRectEnsureVisible;
}  // namespace Shell

namespace Championship {
class HockeyChampionshipBase;
}

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

class OnlineMode;

/// One line of the online table: a user's place, flag, team and points, the tier move that place
/// earns and its rewards; or a placeholder for a rewarded place that nobody has reached yet.
class OnlineStandingsRow : public Engine::Component {
public:
    using Score =
        WexmoorPackages::RecurringLeaderboardsAndLeagues::LeaderboardData::LeaderboardScoreData;
    using RewardBand =
        WexmoorPackages::RecurringLeaderboardsAndLeagues::CompetitionLeaderboardRewardData;
    using TextRef = Engine::Ref<Engine::UI::Text>;
    using ImageRef = Engine::Ref<Engine::UI::Image>;
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    struct RewardInfo {
        ObjectRef Container;
        ImageRef Icon;
        TextRef Amount;
    };

    TextRef Position, TeamName, Points, PromotionTiers;
    ImageRef Flag, Background;
    ObjectRef ChampionsIcon, PromotionIcon, RelegationIcon;
    Engine::Color UserTeamColour{0, 0, 1, 1}, OtherTeamColourOdd{0.5f, 0.5f, 0.5f, 1},
        OtherTeamColourEven{0, 0, 0, 1};
    std::vector<RewardInfo> Rewards;

    void SetRowData(const Score& onlineTeam, int rowIndex, int promotionLevels,
                    const Shell::MenuAssetReferences* assetReferences);
    void SetEmptyRowData(int position, int rowIndex, int promotionLevels);
    void SetRewardData(const RewardBand* rewardInfo,
                       const Shell::MenuAssetReferences* assetReferences);

private:
    void ShowMoves(int rowIndex, int tablePosition, int promotionLevels);
    void HideRewards();

    std::optional<Score> _rowData;
};

/// The league group the user plays in this period, with each place's tier move and rewards, the
/// next fixture and the tier badge; a toggle shows the group of the period before.
class OnlineStandingsTable : public Engine::Component {
public:
    using RewardBand = OnlineStandingsRow::RewardBand;
    using TextRef = Engine::Ref<Engine::UI::Text>;
    using ImageRef = Engine::Ref<Engine::UI::Image>;
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    ObjectRef TeamMenu;
    Engine::Ref<Shell::MenuAssetReferences> AssetReferences;
    ObjectRef TableParent;
    Engine::Ref<OnlineStandingsRow> RowPrefab, NoScoreRowPrefab, ChampionRowPrefab, SeparatorPrefab,
        PromotionRowPrefab;
    TextRef Title, ScreenTitle, TeamNameTitle;
    Engine::Ref<Shell::ScrollRectEnsureVisible> ScrollAdjuster;
    OnlineButton::CompetitionInfo TournamentBadge;
    ObjectRef LoadingContainer, NoDataContainer;
    TextRef NoDataMessage;
    ObjectRef PreviousLeaderboardButton, CurrentLeaderboardButton, ContinueButton;
    ObjectRef NextFixtureContainer;
    TextRef HomeTeamName, AwayTeamName;
    ImageRef HomeTeamShirt, AwayTeamShirt;
    TextRef HomeTeamOverall;
    ImageRef HomeTeamOverallRadial;
    TextRef AwayTeamOverall;
    ImageRef AwayTeamOverallRadial;
    ObjectRef HomeTeamUserIcon, AwayTeamUserIcon;

    int MaximumRows = 0;  ///< rows around the user in a longer group; 0 for all
    float LoadingTimeoutTime = 5;
    std::string GenericFailureTerm = "Online/UnableToRetrieveData";
    std::string ExpiredTerm = "Online/NoLeaderboard";

    void PopulateTable();
    void PopulateFixture(OnlineMode& champ);
    void ShowCompetitionInfo(const OnlineButton::CompetitionInfo& info, int tier);
    static void HideCompetitionInfo(const OnlineButton::CompetitionInfo& info);
    void ClearTable();
    void RefreshMenuFlow();
    const RewardBand* GetLeaderboardRewardForRow(int row) const;
    int GetTierChangeForRow(int row) const;

    void BackButtonPressed();
    void ContinueButtonPressed();
    void OnPreviousPressed();
    void OnCurrentPressed();

    /// What the rows were last made from, for tests.
    int RowCount() const;

private:
    using LeaderboardType =
        WexmoorPackages::RecurringLeaderboardsAndLeagues::LeaderboardData::LeaderboardType;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnLeaderboardUpdated(const std::string& competitionId, LeaderboardType type);
    void OnOpponentDataDownloaded(const std::string& competitionId);
    Engine::Routine LoadingWait();
    OnlineMode* Mode() const;
    /// Follows a new period when the mode still holds the last one.
    void FollowActiveInstance(OnlineMode& mode) const;

    int _selectedLeague = 0;
    bool _isVisible = true, _isLoading = true, _hasLeaderboard = false, _showPrevious = false;
    Engine::Ref<Engine::SceneObject> _focusRow;
    int _focusAttempts = 1;
    /// The user's row of the table shown, centred again whenever the window changes shape.
    Engine::Ref<Engine::SceneObject> _userRow;
    Engine::Vector2 _shownScreenSize{0.0f};
    Shell::MenuNavigation::FlowType _originalFlow = Shell::MenuNavigation::FlowType::None;
    Engine::RoutineHandle _loading;
};

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
