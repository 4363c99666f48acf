#pragma once

#include <optional>
#include <string>
#include <vector>

#include "competitions/hub/hub_online_league.h"
#include "economy/packs/pack.h"
#include "engine/scene/component.h"
#include "online_competitions/reward_data.h"
#include "online_competitions/screens/online_buttons.h"
#include "sdk/economy/currency.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Economy {
class CurrencyReceivedPopup;
class PackOpening;
}  // namespace Economy

namespace Championship {
class FranchiseHub;
}

namespace Engine {
class Animator;
}

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

class OnlineHubPage;

/// How a period went: the tier played in with the final rank, the new tier, and what the server
/// paid. Closing it collects the reward, then opens the pack or shows the currencies received.
class OnlineCompetitionEndedPopup : public Engine::Component {
public:
    using RewardData = WexmoorPackages::RecurringLeaderboardsAndLeagues::RewardData;
    using ObjectRef = Engine::Ref<Engine::SceneObject>;
    using CurrencyPair = Tolvane::Economy::Currency::CurrencyPair;

    enum class RewardItemType {
        Cash,
        Pucks,
        Contracts,
        Blueprints,
        Medical,
        Strategy,
        Training,
        Energy24h,
        Item
    };

    struct RewardItem {
        RewardItemType RewardType = RewardItemType::Cash;
        ObjectRef Container;
        Engine::Ref<Engine::UI::Text> Amount;
        Engine::Ref<Engine::UI::Image> Icon;
    };

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Shell::MenuAssetReferences> AssetReferences;
    Engine::Ref<Economy::PackOpening> PackOpeningScreen;
    Engine::Ref<Economy::CurrencyReceivedPopup> CurrencyRewardPopup;
    OnlineButton::CompetitionInfo TournamentBadge, PromotedBadge;
    Engine::Ref<Engine::Animator> PromotionAnimator;
    ObjectRef ButtonContainer, ClaimButton, ContinueButton, NextContainer;
    Engine::Ref<Engine::UI::Text> NextTimer;
    ObjectRef PromotionContainer, Confetti, RewardContainer;
    std::vector<RewardItem> RewardItems;

    void SetRewardData(const RewardData& rewardData);
    void OnClaimPressed() { ClosePopup(); }
    void OnContinuePressed() { ClosePopup(); }
    void OnClosePressed() { ClosePopup(); }
    void UpdateAndroidBackButton();

    void Populate();
    void PopulateFromRewardData();
    void PopulateFromCurrent();
    void ShowPending();
    void SetPendingTimer();
    void ShowCompetitionInfo(const OnlineButton::CompetitionInfo& info, int tier, int rank);
    static void HideCompetitionInfo(const OnlineButton::CompetitionInfo& info);
    int GetRank(const std::string& competitionInstanceId) const;
    static int GetLeaderboardRank(const std::string& competitionId, bool activeLeague);
    void ClearRewardDisplay();
    int FindRewardIndex(RewardItemType rewardType) const;
    void ProcessRewards();
    void ClosePopup();

    bool AwardsPackOnClose() const { return _awardPackOnClose; }
    Economy::Pack::PackType AwardPackType() const { return _awardPackType; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LogContent() const;

    std::string _competitionId;
    std::optional<RewardData> _rewardData;
    bool _showCurrencyReceivedPopupOnClose = false;
    std::vector<CurrencyPair> _showCurrencyReceivedCurrencyPairs;
    bool _awardPackOnClose = false;
    Economy::Pack::PackType _awardPackType = Economy::Pack::PackType::Bronze;
    bool _rewardsClaimed = false;
    Engine::RoutineHandle _pending;
};

/// What the online league is, before the user joins: whether a period runs (and until when) or
/// is only announced (and from when). Confirming joins and opens the league.
class OnlineInfoPopup : public Engine::Component {
public:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<OnlineHubPage> Hub;
    ObjectRef ActiveContainer, PendingContainer, OptInButton;
    Engine::Ref<Engine::UI::Text> ActiveTimer, PendingTimer;

    void Refresh();
    void SetActiveTimers();
    void SetPendingTimers();
    void ClosePopup();
    void OnClosePressed() { ClosePopup(); }
    void OnConfirmPressed();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::RoutineHandle _refreshing;
};

/// The hub's online tab: starts the league's next match for the hub's play button, opens the
/// table and the popups, and tells the user once of each period that ended.
class OnlineHubPage : public Engine::Component, public Championship::HubOnlineLeague {
public:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    Engine::Ref<Championship::FranchiseHub> Hub;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    ObjectRef TeamManagement, StandingsMenu, InfoPopup, EndedPopup;

    void OnStandingsButtonPressed();
    void OnInfoButtonPressed();
    /// Makes the league the active competition (a league not yet made is only made, unless the
    /// user has just joined: `sendTeam`), joins the running period, follows a new one, and opens
    /// the league's table, from which the team screen follows.
    void PlayOnlineMode(bool sendTeam);
    static bool IsOnlineTeamExperienced();

    // What the hub asks of the league.
    bool IsReady() const override;
    bool IsLocked() const override;
    bool IsOptedIn() const override;
    void PlayNextMatch() override { PlayOnlineMode(false); }
    bool ShowPeriodEndedIfDue() override;
    void TellExperienceLevel() override;

private:
    /// A club that has neither been locked out nor let in is locked until its first promotion.
    void OnEnable() override;
    void Update() override;

    /// How long the server's account of an ended period is waited for before the popup tells
    /// what the game itself remembers.
    static constexpr float kRewardWaitSeconds = 15;
    static constexpr float kCheckInterval = 0.5f;
    std::optional<float> _endedNoticedAt;
    float _nextCheck = 0;
};

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
