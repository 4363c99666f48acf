/*
 * Runs the results screen as two independent state machines, one for the reward rows and their
 * total, one for online points. For each, an Enter function does the work of arriving in a state,
 * and an Update function advances timers each frame and picks the next state. Both walk their rows
 * by index, pass over rows worth 0, and read the same skip flag. Entering the results state starts
 * the screen; leaving it enters Complete, which pays whatever total is still unpaid.
 */
#include "presentation/hud/rewards/post_match_rewards.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/teams/team.h"
#include "match/teams/team_data.h"
#include "online/adverts/ad_provider.h"
#include "online/adverts/advertisement_controller.h"
#include "online/adverts/advertisement_placement.h"
#include "presentation/hud/match_hud.h"
#include "presentation/hud/rewards/reward_currencies.h"
#include "sdk/economy/currency.h"
#include "shell/settings/user_stats_accessor.h"

using Online::AdProvider;
using Online::AdvertisementController;
using Online::AdvertisementPlacement;

using Shell::UserStatsAccessor;

namespace HockeyBase {
namespace {

using Screen = MatchHUDPostMatchRewards;

// Indexed by the numeric value of State, so the order must match that enum.
constexpr const char* kStateNames[] = {"Uninitialised",
                                       "Initialise",
                                       "RevealRow",
                                       "CountUpRow",
                                       "RevealTotal",
                                       "CountUpTotal",
                                       "WaitForUserInput",
                                       "DoubleRewardsShowAdvert",
                                       "DoubleRewardsCountUpTotal",
                                       "Complete"};
// Indexed by the numeric value of OnlineState, in the same order.
constexpr const char* kOnlineStateNames[] = {"None",      "Initialise",   "Pause",
                                             "RevealRow", "CountUpTotal", "Complete"};
constexpr float kCountUpShare = 0.05f;  ///< of the final value, each frame

// Lets callers pass optional objects that were never assigned.
void SetActive(const ObjectRef& object, bool active) {
    if (object) object->SetActive(active);
}

// Drops the sign and the fraction, so -37.5 becomes "37".
std::string AbsoluteWhole(float value) {
    return std::to_string(static_cast<long long>(std::fabs(value)));
}

/// The first shown of a banner and its stand-ins.
void ShowFirst(std::initializer_list<const ObjectRef*> banners) {
    // Stops at the first banner that is assigned, so the order of the list is the order of
    // preference.
    for (const ObjectRef* banner : banners) {
        if (*banner) return (*banner)->SetActive(true);
    }
}

}  // namespace

ENGINE_ENUM(RewardType)
    .Values({"GameDayIncome", "CompletedGame", "Possession", "GameWin", "GoalsScored",
             "GoalsConceded", "Shutout", "PenaltiesConceded"});
ENGINE_ENUM(OnlinePointsRewardType)
    .Values({"OnlineMatchPlayed", "OnlineMatchWon", "OnlineWinBonus", "OnlineGoalsScored",
             "OnlineTotal"});

ENGINE_TYPE(Screen::Reward)
    .Field("RewardType", &Screen::Reward::RewardType)
    .Field("PanelObject", &Screen::Reward::PanelObject, Engine::kRequired)
    .Field("ValueText", &Screen::Reward::ValueText, Engine::kRequired)
    .Field("CurrencyIcon", &Screen::Reward::CurrencyIcon);

ENGINE_TYPE(Screen::OnlinePointsReward)
    .Field("RewardType", &Screen::OnlinePointsReward::RewardType)
    .Field("PanelObject", &Screen::OnlinePointsReward::PanelObject, Engine::kRequired);

ENGINE_TYPE(Screen::TeamInfo)
    .Field("TeamType", &Screen::TeamInfo::TeamType)
    .Field("Shirt", &Screen::TeamInfo::Shirt)
    .Field("Name", &Screen::TeamInfo::Name, Engine::kRequired)
    .Field("Score", &Screen::TeamInfo::Score, Engine::kRequired);

// References in this table without kRequired may be unset, so the code below tests each of them
// before use.
ENGINE_TYPE(Screen, Engine::Component)
    .Method("OnButtonContinue", &Screen::OnButtonContinue)
    .Method("OnButtonDoubleReward", &Screen::OnButtonDoubleReward)
    .Method("OnButtonSkip", &Screen::OnButtonSkip)
    .Field("Rewards", &Screen::Rewards)
    .Field("SummaryPanel", &Screen::SummaryPanel, Engine::kRequired)
    .Field("TeamInfoAway", &Screen::TeamInfoAway)
    .Field("TeamInfoHome", &Screen::TeamInfoHome)
    .Field("YouWinWithPackAnimation", &Screen::YouWinWithPackAnimation)
    .Field("YouWinNoPackAnimation", &Screen::YouWinNoPackAnimation)
    .Field("YouLoseAnimation", &Screen::YouLoseAnimation)
    .Field("TotalPanel", &Screen::TotalPanel, Engine::kRequired)
    .Field("TotalText", &Screen::TotalText, Engine::kRequired)
    .Field("TotalIcon", &Screen::TotalIcon)
    .Field("DoubleRewardsButton", &Screen::DoubleRewardsButton, Engine::kRequired)
    .Field("ContinueButton", &Screen::ContinueButton, Engine::kRequired)
    .Field("SkipButton", &Screen::SkipButton)
    .Field("RowRevealDuration", &Screen::RowRevealDuration)
    .Field("IconContracts", &Screen::IconContracts)
    .Field("YouWinOnlineAnimation", &Screen::YouWinOnlineAnimation)
    .Field("YouLoseOnlineAnimation", &Screen::YouLoseOnlineAnimation)
    .Field("OnlinePointsRewardsWon", &Screen::OnlinePointsRewardsWon)
    .Field("OnlinePointsRewardsLost", &Screen::OnlinePointsRewardsLost)
    .Field("WonPointsText", &Screen::WonPointsText)
    .Field("WonPointsAnimator", &Screen::WonPointsAnimator)
    .Field("LostPointsText", &Screen::LostPointsText)
    .Field("LostPointsAnimator", &Screen::LostPointsAnimator)
    .Field("PointsCaption", &Screen::PointsCaption)
    .Field("OnlineStartDelay", &Screen::OnlineStartDelay)
    .Field("OnlineRevealDelay", &Screen::OnlineRevealDelay)
    .Field("OnlineRowDuration", &Screen::OnlineRowDuration);

// Keeps a pointer, not a copy: the outcome must outlive the row. The screen passes its own member
// for this reason.
void Screen::Reward::SetOutcome(const MatchOutcome* outcome, GameMode mode) {
    _outcome = outcome;
    _gameMode = mode;
    ValueText->SetValue("0");
}

// A row that has not been given an outcome is worth 0.
int Screen::Reward::Value() const {
    return _outcome ? RewardValue(RewardType, _gameMode, *_outcome) : 0;
}

void Screen::OnlinePointsReward::SetOutcome(const MatchOutcome* outcome, GameMode mode) {
    _outcome = outcome;
    _gameMode = mode;
}

// Worth 0 outside online mode, which makes the row walk pass over it.
int Screen::OnlinePointsReward::Value() const {
    if (!_outcome || _gameMode != GameMode::Online) return 0;
    return OnlinePointsValue(RewardType, *_outcome);
}

// Must run before ShowMenu, which uses the match without checking it.
void Screen::Setup(MatchHUD& hud) {
    _match = hud.GetMatch();
    MatchStateBase& results = _match->StateManager->State(kMatchResultsState);
    results.OnEnterState.Add(this, &Screen::ShowMenu);
    results.OnExitState.Add(this, &Screen::HideMenu);
}

void Screen::ShowMenu() {
    const GameMode mode = ModeOfActiveChampionship();
    if (!_match->HumanTeam()) {
        // The computer played both sides: nobody earned anything, and nobody is there to go on.
        return SkipMatchState();
    }
    Begin(MatchOutcome::Read(*_match, mode), mode);
}

// Can start the screen without a match, since everything it needs is in the outcome; the team
// headers are then left as they are.
void Screen::Begin(const MatchOutcome& outcome, GameMode mode) {
    // The advert event is shared and outlives one showing of the screen. A second registration
    // would handle each finished advert twice.
    if (!_listenersAdded) {
        AdProvider::AdFinishing().Add(this, &Screen::AdShowCompleted);
        _listenersAdded = true;
    }
    // Stored before any state is entered, because the rows are given a pointer to this member.
    _outcome = outcome;
    _mode = mode;
    SetActive(SummaryPanel, true);
    // Goes first because it clears the skip flag, which the online machine reads as soon as it
    // enters its pause.
    EnterState(State::Initialise);
    if (_mode == GameMode::Online) EnterOnlineState(OnlineState::Initialise);
}

void Screen::HideMenu() {
    SetActive(SummaryPanel, false);
    // Leaving early, in the middle of the count or while waiting for the user, still pays through
    // this. If the total has been paid already it is 0 and nothing more happens.
    EnterState(State::Complete);
}

// Null means the rows are used up; callers take that as the sign to move on to the total.
Screen::Reward* Screen::CurrentReward() {
    const auto index = static_cast<std::size_t>(_currentRewardIndex);
    return index < Rewards.size() ? &Rewards[index] : nullptr;
}

// Null before the online part has chosen its list, and again once the index has run past the last
// row.
Screen::OnlinePointsReward* Screen::CurrentPointsRow() {
    if (!_onlineRewards) return nullptr;
    const auto index = static_cast<std::size_t>(_onlinePointsIndex);
    return index < _onlineRewards->size() ? &(*_onlineRewards)[index] : nullptr;
}

// Decides both the icon shown and the currency paid, so the two agree. The remaining modes pay
// cash.
bool Screen::PaysContracts() const {
    return _mode == GameMode::Online || _mode == GameMode::PlayOff ||
           _mode == GameMode::WinterGames;
}

std::shared_ptr<Tolvane::Economy::Currency> Screen::ModeCurrency() const {
    const RewardCurrencies& currencies = RewardCurrencies::Answer();
    return PaysContracts() ? currencies.Contracts() : currencies.Cash();
}

// Unscaled time keeps the screen moving even if the game's own time is slowed or stopped.
float Screen::Elapsed() const {
    return Engine::Time::UnscaledDelta();
}

// Runs before the screen has begun as well; the starting states of both machines do nothing here.
void Screen::Update() {
    UpdateState();
    UpdateOnlineState();
}

// Sets up rows, total and headers, then enters the first visible state itself, so Initialise never
// lasts until an update.
void Screen::Initialise() {
    _skip = false;
    const bool contracts = PaysContracts();
    if (contracts && TotalIcon && TotalIcon->Sprite) TotalIcon->Sprite = IconContracts;
    // A match without a winner gets the losing banner.
    ShowBanner(_outcome.hasWinner && _outcome.humanWon);

    _totalValue = 0;
    const std::size_t rows = std::min<std::size_t>(kRewardTypeCount, Rewards.size());
    for (std::size_t i = 0; i < rows; ++i) {
        Reward& row = Rewards[i];
        // Must come before Value is read below, which would otherwise give 0.
        row.SetOutcome(&_outcome, _mode);
        if (contracts && row.CurrencyIcon) row.CurrencyIcon->Sprite = IconContracts;
        _totalValue += row.Value();
    }
    // Rows can take away as well as add: 100 and -150 sum to -50, which is raised to 0 so that a
    // match never costs the user anything.
    _totalValue = std::max(_totalValue, 0);
    // The text holds the full total from the start, though its panel is switched on only at
    // RevealTotal.
    TotalText->SetValue(std::to_string(_totalValue));

    FillTeamInfo(TeamInfoHome);
    FillTeamInfo(TeamInfoAway);

    // The walk below always moves at least one row, so it is called here only if the first row is
    // itself worth 0.
    if (const Reward* row = CurrentReward(); row && row->Value() == 0) AdvanceToNextRowWithValue();
    // A screen with nothing to count goes straight to its total.
    EnterState(CurrentReward() ? State::RevealRow : State::RevealTotal);
}

// With rows worth 100, 0, 0 and 50, index 0 moves to 3, and the next call moves to 4, past the
// end, where CurrentReward gives null.
void Screen::AdvanceToNextRowWithValue() {
    const int rows = std::min<int>(kRewardTypeCount, static_cast<int>(Rewards.size()));
    ++_currentRewardIndex;
    while (_currentRewardIndex < rows &&
           Rewards[static_cast<std::size_t>(_currentRewardIndex)].Value() == 0) {
        ++_currentRewardIndex;
    }
}

// Each winning case returns, so what follows the block is for a loss or a draw. The lists fall
// back to a more general banner when the special one is not assigned.
void Screen::ShowBanner(bool humanWon) const {
    if (humanWon) {
        switch (_mode) {
            case GameMode::Online:
                return ShowFirst(
                    {&YouWinOnlineAnimation, &YouWinNoPackAnimation, &YouWinWithPackAnimation});
            case GameMode::PlayOff:
            case GameMode::WinterGames:
                return ShowFirst({&YouWinNoPackAnimation, &YouWinWithPackAnimation});
            case GameMode::None:
            case GameMode::Franchise: return ShowFirst({&YouWinWithPackAnimation});
        }
    }
    if (_mode == GameMode::Online) return ShowFirst({&YouLoseOnlineAnimation, &YouLoseAnimation});
    ShowFirst({&YouLoseAnimation});
}

void Screen::FillTeamInfo(const TeamInfo& info) const {
    if (!_match || !info.Name) return;
    const Team* team = info.TeamType == 0 ? _match->HomeTeam() : _match->AwayTeam();
    const Team* other = _match->GetOpposingTeam(team);
    ShowShirt(info.Shirt, *team);
    info.Name->SetValue(team->teamData->DisplayName());
    const MatchStats& stats = *_match->GetMatchStats();
    // A shootout win counts as one extra goal in the final score: 2-2 with a shootout of 3-1 shows
    // as 3-2. Equal shootout scores add nothing.
    const bool wonShootout =
        stats.GetShootoutStats(team).Score() > stats.GetShootoutStats(other).Score();
    info.Score->SetValue(std::to_string(team->score + (wonShootout ? 1 : 0)));
}

// Does the one-time work of a state. Some cases enter a further state before returning, so the
// state may have changed again by the time the caller goes on.
void Screen::EnterState(State state) {
    // Assigned before the switch, because a nested call sets the next state; assigning afterwards
    // would overwrite it.
    _state = state;
    switch (state) {
        case State::Uninitialised:
            Engine::Log::Error("Shouldn't get here - {}", kStateNames[static_cast<int>(state)]);
            break;
        case State::Initialise: Initialise(); break;
        case State::RevealRow:
            // When skipping, the timer starts beyond its limit, so the next update moves on
            // whatever its frame time.
            _revealTimer = _skip ? RowRevealDuration + 1 : 0;
            // There must be a current row here; callers check for one before choosing this state.
            SetActive(CurrentReward()->PanelObject, true);
            break;
        case State::CountUpRow: {
            const Reward& row = *CurrentReward();
            _countUpFinalValue = static_cast<float>(row.Value());
            _countUpCurrentValue = _skip ? _countUpFinalValue : 0;
            // The step is a fixed part of the final value, so big and small rewards take equally
            // long: 200 rises by 10 a frame, for about 20 frames. The time therefore depends on
            // the frame rate.
            _countUpIncrementPerUpdate = _countUpFinalValue * kCountUpShare;
            row.ValueText->SetValue("0");
            break;
        }
        case State::RevealTotal:
            _revealTimer = _skip ? RowRevealDuration + 1 : 0;
            SetActive(TotalPanel, true);
            break;
        case State::CountUpTotal: break;
        case State::WaitForUserInput: {
            // Nothing is left to skip, so Skip gives way to Continue.
            SetActive(SkipButton, false);
            SetActive(ContinueButton, true);
            AdvertisementController* adverts = AdvertisementController::Instance();
            bool offer = false;
            // The doubling offer needs the human to be the home side and an advert controller to
            // exist; otherwise the button is hidden.
            if (_outcome.humanIsHome && adverts) {
                // Availability is evaluated just before it is asked for.
                adverts->EvaluateAdAvailable(kAdvertisementPlacementName, 0);
                offer = adverts->ShouldShowAd(kAdvertisementPlacementName, 0, false);
            }
            SetActive(DoubleRewardsButton, offer);
            break;
        }
        case State::DoubleRewardsShowAdvert: {
            SetActive(DoubleRewardsButton, false);
            AdvertisementController* adverts = AdvertisementController::Instance();
            const auto currency = ModeCurrency();
            // Without a controller or a currency there is nothing to watch or to pay with, so the
            // plain total is paid at once.
            if (!adverts || !currency) return EnterState(State::Complete);
            // The advert's own reward is set to the same currency and amount as the total. That is
            // the second half of the doubling; Complete still pays the first half alone.
            adverts->OverrideRewardIdentifierNextWatch(kAdvertisementPlacementName, currency->ID());
            adverts->OverrideRewardAmountNextWatch(kAdvertisementPlacementName, _totalValue);
            // If no advert starts, the screen completes now instead of waiting for a finish event.
            // If one does start, AdShowCompleted chooses the next state.
            if (!adverts->ShowAd(kAdvertisementPlacementName, "PostMatchRewards", false))
                EnterState(State::Complete);
            break;
        }
        // Display only: a total of 300 counts on to 600 in steps of 15, while the total to be paid
        // stays at 300.
        case State::DoubleRewardsCountUpTotal:
            _countUpCurrentValue = static_cast<float>(_totalValue);
            _countUpFinalValue = 2.0f * static_cast<float>(_totalValue);
            _countUpIncrementPerUpdate = static_cast<float>(_totalValue) * kCountUpShare;
            break;
        case State::Complete: Complete(); break;
    }
}

// Timed states advance here. The waiting ones are left by a button, an advert finishing or the
// match leaving its results state.
void Screen::UpdateState() {
    switch (_state) {
        case State::Uninitialised:
        case State::Initialise:
        case State::CountUpTotal:
        case State::WaitForUserInput:
        case State::DoubleRewardsShowAdvert:
        case State::Complete: break;
        case State::RevealRow:
        case State::RevealTotal:
            _revealTimer += Elapsed();
            // Catches a skip pressed while the timer was already running.
            if (_skip) _revealTimer = RowRevealDuration + 1;
            if (_revealTimer > RowRevealDuration)
                EnterState(_state == State::RevealRow ? State::CountUpRow
                                                      : State::WaitForUserInput);
            break;
        case State::CountUpRow: {
            // The cap yields the final value itself, not something near it, so the exact float
            // comparison below does become equal.
            _countUpCurrentValue = _skip
                                       ? _countUpFinalValue
                                       : std::min(_countUpCurrentValue + _countUpIncrementPerUpdate,
                                                  _countUpFinalValue);
            CurrentReward()->ValueText->SetValue(AbsoluteWhole(_countUpCurrentValue));
            if (_countUpCurrentValue != _countUpFinalValue) break;
            // The index moves before the next state is chosen, since CurrentReward reads it.
            AdvanceToNextRowWithValue();
            EnterState(CurrentReward() ? State::RevealRow : State::RevealTotal);
            break;
        }
        case State::DoubleRewardsCountUpTotal:
            _countUpCurrentValue =
                std::min(_countUpCurrentValue + _countUpIncrementPerUpdate, _countUpFinalValue);
            TotalText->SetValue(AbsoluteWhole(_countUpCurrentValue));
            if (_countUpCurrentValue >= _countUpFinalValue) EnterState(State::Complete);
            break;
        default: Engine::Log::Error("Shouldn't get here - {}", static_cast<int>(_state)); break;
    }
}

// Can be entered more than once, for instance after an advert and again when the menu hides;
// clearing the total at the end makes the later calls return here.
void Screen::Complete() {
    if (_totalValue <= 0) return;
    if (const auto currency = ModeCurrency()) {
        const char* modeName = _mode == GameMode::Online        ? "Online"
                               : _mode == GameMode::PlayOff     ? "PlayOff"
                               : _mode == GameMode::WinterGames ? "WinterGames"
                                                                : "Franchise";
        // The reason given with the payment carries the mode, such as "PostMatchPlayOff".
        currency->AwardCurrency(std::string("PostMatch") + modeName, _totalValue);
    }
    _totalValue = 0;
}

// Only raises a flag, which both machines read in their next update. It stays up, so every later
// row is hurried too, until Initialise clears it.
void Screen::OnButtonSkip() {
    _skip = true;
}

// Ignored outside the waiting state, so a second press cannot start another advert.
void Screen::OnButtonDoubleReward() {
    if (_state == State::WaitForUserInput) EnterState(State::DoubleRewardsShowAdvert);
}

// Tries an interstitial advert first, passing the number of completed matches, and leaves the
// results only if none was shown. Leaving triggers HideMenu, which pays the total.
void Screen::OnButtonContinue() {
    AdvertisementController* adverts = AdvertisementController::Instance();
    const int played = UserStatsAccessor::Instance().MatchesCompleted();
    if (adverts) adverts->EvaluateAdAvailable(kInterstitialPlacementName, played);
    if (adverts && adverts->ShouldShowAd(kInterstitialPlacementName, played, false) &&
        adverts->ShowAd(kInterstitialPlacementName, "PostMatchRewards", false)) {
        return;  // the match goes on when the advert has closed
    }
    SkipMatchState();
}

// Hears about every finished advert, so it sorts them by placement. Those with a reward matter
// only if they are this screen's doubling offer; the interstitial just lets the match go on.
void Screen::AdShowCompleted(AdvertisementPlacement* placement, AdProvider::AdFinishResult result) {
    if (!placement) return;
    if (placement->HasAssociatedReward()) {
        if (placement->PlacementName != kAdvertisementPlacementName) return;
        // An advert that ended without earning its reward leaves the total as it was, and the
        // screen completes.
        EnterState(result == AdProvider::AdFinishResult::kShownWithReward
                       ? State::DoubleRewardsCountUpTotal
                       : State::Complete);
    } else if (placement->PlacementName == kInterstitialPlacementName) {
        SkipMatchState();
    }
}

void Screen::SkipMatchState() const {
    // There is no match if the screen was begun without Setup.
    if (_match) _match->StateManager->StateMachine.Skip();
}

// Online points.

void Screen::InitialiseOnline() {
    // As with the banner, a match without a winner uses the lists, text and animator for a loss.
    const bool won = _outcome.hasWinner && _outcome.humanWon;
    // Points at the member list, so the rows shown are the screen's own and not copies.
    _onlineRewards = won ? &OnlinePointsRewardsWon : &OnlinePointsRewardsLost;
    _onlineTotalText = won ? WonPointsText : LostPointsText;
    _onlineTotalAnimator = won ? WonPointsAnimator : LostPointsAnimator;
    _totalPoints = 0;
    SetActive(PointsCaption, true);
    const std::size_t rows = std::min<std::size_t>(kOnlinePointsTypeCount, _onlineRewards->size());
    for (std::size_t i = 0; i < rows; ++i) (*_onlineRewards)[i].SetOutcome(&_outcome, _mode);
    // Shows 0 points before the first row is added.
    ShowPointsTotal();
    if (const OnlinePointsReward* row = CurrentPointsRow(); row && row->Value() == 0)
        AdvanceToNextPointsRowWithValue();
    // If no row is worth anything, the online part ends without a pause.
    EnterOnlineState(CurrentPointsRow() ? OnlineState::Pause : OnlineState::Complete);
}

// Walks like AdvanceToNextRowWithValue, over the list chosen for a win or a loss.
void Screen::AdvanceToNextPointsRowWithValue() {
    if (!_onlineRewards) return;
    const int rows =
        std::min<int>(kOnlinePointsTypeCount, static_cast<int>(_onlineRewards->size()));
    ++_onlinePointsIndex;
    while (_onlinePointsIndex < rows &&
           (*_onlineRewards)[static_cast<std::size_t>(_onlinePointsIndex)].Value() == 0) {
        ++_onlinePointsIndex;
    }
}

// Puts the number into the translated text: with "{pts} points" and 12 it shows "12 points". An
// empty translation falls back to the bare number.
void Screen::ShowPointsTotal() const {
    if (!_onlineTotalText) return;
    const std::string format = Engine::Localization::Translate("Online/OnlinePoints");
    std::string shown = format;
    if (const auto at = shown.find("{pts}"); at != std::string::npos)
        shown.replace(at, 5, std::to_string(_totalPoints));
    _onlineTotalText->SetValue(format.empty() ? std::to_string(_totalPoints) : shown);
}

void Screen::EnterOnlineState(OnlineState state) {
    _onlineState = state;
    switch (state) {
        case OnlineState::None:
            Engine::Log::Error("Shouldn't get here - {}",
                               kOnlineStateNames[static_cast<int>(state)]);
            break;
        case OnlineState::Initialise: InitialiseOnline(); break;
        // Held once, before the first row; later rows go straight to RevealRow.
        case OnlineState::Pause: _onlineRevealTimer = _skip ? OnlineStartDelay + 1 : 0; break;
        case OnlineState::RevealRow:
            _onlineRevealTimer = _skip ? OnlineRevealDelay + 1 : 0;
            // Like its counterpart for rewards, this needs a current row, which callers check.
            SetActive(CurrentPointsRow()->PanelObject, true);
            break;
        case OnlineState::CountUpTotal:
            _onlineCountTimer = _skip ? OnlineRowDuration + 1 : 0;
            // Added once on entry, and the row's whole value at a time: rows of 10 and 5 show 10,
            // then 15. Re-entering this state for the same row would count it twice.
            _totalPoints += CurrentPointsRow()->Value();
            ShowPointsTotal();
            if (_onlineTotalAnimator) _onlineTotalAnimator->Play("OnlinePointsPulse");
            break;
        case OnlineState::Complete: break;
    }
}

void Screen::UpdateOnlineState() {
    switch (_onlineState) {
        case OnlineState::None:
        case OnlineState::Initialise:
        case OnlineState::Complete: break;
        case OnlineState::Pause:
        case OnlineState::RevealRow: {
            _onlineRevealTimer += Elapsed();
            const float delay =
                _onlineState == OnlineState::Pause ? OnlineStartDelay : OnlineRevealDelay;
            if (_skip) _onlineRevealTimer = delay + 1;
            // Reached also when the timer equals the delay, so a reveal delay of 0 passes in the
            // first update.
            if (_onlineRevealTimer >= delay)
                EnterOnlineState(_onlineState == OnlineState::Pause ? OnlineState::RevealRow
                                                                    : OnlineState::CountUpTotal);
            break;
        }
        case OnlineState::CountUpTotal:
            _onlineCountTimer += Elapsed();
            if (_skip) _onlineCountTimer = OnlineRowDuration + 1;
            if (_onlineCountTimer < OnlineRowDuration) break;
            // Hidden before the index moves, while CurrentPointsRow still gives this row. Points
            // rows thus appear one at a time, unlike reward rows, which stay on screen.
            SetActive(CurrentPointsRow()->PanelObject, false);
            AdvanceToNextPointsRowWithValue();
            EnterOnlineState(CurrentPointsRow() ? OnlineState::RevealRow : OnlineState::Complete);
            break;
        default:
            Engine::Log::Error("Shouldn't get here - {}", static_cast<int>(_onlineState));
            break;
    }
}

}  // namespace HockeyBase
