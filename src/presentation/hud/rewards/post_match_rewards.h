#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/drawing/sprite.h"
#include "online/adverts/ad_provider.h"
#include "presentation/hud/match_hud_panel.h"
#include "presentation/hud/rewards/reward_values.h"

namespace Engine {
class Animator;
}
namespace Tolvane::Economy {
class Currency;
}

namespace HockeyBase {

/// What a match earned, row by row, counted up from 0 as the results are shown, and paid into the
/// mode's currency when the screen completes. The user may skip the counting, watch an advert to
/// double the total, and goes on with Continue. An online match also shows its competition points.
class MatchHUDPostMatchRewards : public Engine::Component {
public:
    using GameMode = RewardMode;
    using RewardType = HockeyBase::RewardType;
    using OnlinePointsRewardType = HockeyBase::OnlinePointsRewardType;

    enum class State {
        Uninitialised,
        Initialise,
        RevealRow,
        CountUpRow,
        RevealTotal,
        CountUpTotal,
        WaitForUserInput,
        DoubleRewardsShowAdvert,
        DoubleRewardsCountUpTotal,
        Complete
    };
    enum class OnlineState { None, Initialise, Pause, RevealRow, CountUpTotal, Complete };

    static constexpr int kRewardTypeCount = HockeyBase::kRewardTypeCount;
    static constexpr int kOnlinePointsTypeCount = HockeyBase::kOnlinePointsTypeCount;
    static constexpr const char* kAdvertisementPlacementName = "PostMatchDoubleRewards";
    static constexpr const char* kInterstitialPlacementName = "Interstitial";

    /// One row of rewards, hidden until it is revealed.
    struct Reward {
        HockeyBase::RewardType RewardType = HockeyBase::RewardType::GameDayIncome;
        ObjectRef PanelObject;
        TextRef ValueText;
        ImageRef CurrencyIcon;  ///< optional

        void SetOutcome(const MatchOutcome* outcome, GameMode mode);
        int Value() const;

    private:
        GameMode _gameMode = GameMode::None;
        const MatchOutcome* _outcome = nullptr;
    };

    /// One row of competition points.
    struct OnlinePointsReward {
        HockeyBase::OnlinePointsRewardType RewardType =
            HockeyBase::OnlinePointsRewardType::OnlineMatchPlayed;
        ObjectRef PanelObject;

        void SetOutcome(const MatchOutcome* outcome, GameMode mode);
        int Value() const;

    private:
        GameMode _gameMode = GameMode::None;
        const MatchOutcome* _outcome = nullptr;
    };

    /// One side's header: its shirt, its name and its final score.
    struct TeamInfo {
        int TeamType = 0;  ///< 0 home, 1 away
        ImageRef Shirt;
        TextRef Name, Score;
    };

    std::vector<Reward> Rewards;
    ObjectRef SummaryPanel;
    TeamInfo TeamInfoAway, TeamInfoHome;
    ObjectRef YouWinWithPackAnimation, YouWinNoPackAnimation, YouLoseAnimation;
    ObjectRef TotalPanel;
    TextRef TotalText;
    ImageRef TotalIcon;
    ObjectRef DoubleRewardsButton, ContinueButton;
    ObjectRef SkipButton;  ///< optional; gone once there is nothing left to skip
    float RowRevealDuration = 0.33f;
    Engine::UI::Sprite IconContracts;
    ObjectRef YouWinOnlineAnimation, YouLoseOnlineAnimation;  ///< optional
    std::vector<OnlinePointsReward> OnlinePointsRewardsWon, OnlinePointsRewardsLost;
    TextRef WonPointsText, LostPointsText;
    ObjectRef PointsCaption;  ///< optional; says what the points total counts, shown with it
    Engine::Ref<Engine::Animator> WonPointsAnimator, LostPointsAnimator;
    float OnlineStartDelay = 1, OnlineRevealDelay = 0, OnlineRowDuration = 1;

    /// Keeps the match and follows its results state.
    void Setup(MatchHUD& hud);
    void ShowMenu();
    void HideMenu();
    /// Starts the screen for a match with this outcome; `ShowMenu` reads it from the match.
    void Begin(const MatchOutcome& outcome, GameMode mode);

    void OnButtonContinue();
    void OnButtonDoubleReward();
    void OnButtonSkip();
    void AdShowCompleted(Online::AdvertisementPlacement* placement,
                         Online::AdProvider::AdFinishResult result);

    State CurrentState() const { return _state; }
    GameMode Mode() const { return _mode; }
    int TotalValue() const { return _totalValue; }
    Reward* CurrentReward();
    OnlinePointsReward* CurrentPointsRow();

private:
    void Update() override;

    void EnterState(State state);
    void EnterOnlineState(OnlineState state);
    void UpdateState();
    void UpdateOnlineState();
    void Initialise();
    void InitialiseOnline();
    void AdvanceToNextRowWithValue();
    void AdvanceToNextPointsRowWithValue();
    void FillTeamInfo(const TeamInfo& info) const;
    void ShowBanner(bool humanWon) const;
    void ShowPointsTotal() const;
    /// Pays the total once.
    void Complete();
    /// Leaves the results state.
    void SkipMatchState() const;
    std::shared_ptr<Tolvane::Economy::Currency> ModeCurrency() const;
    bool PaysContracts() const;
    float Elapsed() const;

    Engine::Ref<Match> _match;
    MatchOutcome _outcome;
    float _revealTimer = 0;
    float _countUpIncrementPerUpdate = 0, _countUpCurrentValue = 0, _countUpFinalValue = 0;
    int _currentRewardIndex = 0;
    int _totalValue = 0;
    State _state = State::Uninitialised;
    bool _skip = false;
    GameMode _mode = GameMode::None;
    std::vector<OnlinePointsReward>* _onlineRewards = nullptr;
    TextRef _onlineTotalText;
    Engine::Ref<Engine::Animator> _onlineTotalAnimator;
    int _onlinePointsIndex = 0;
    OnlineState _onlineState = OnlineState::None;
    int _totalPoints = 0;
    float _onlineRevealTimer = 0, _onlineCountTimer = 0;
    bool _listenersAdded = false;
};

}  // namespace HockeyBase
