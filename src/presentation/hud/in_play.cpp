/*
 * Drives the strip in two ways. The clock, pulled goalies, power plays and the faceoff hint are
 * polled in Update, while states, goals, penalties and faceoff outcomes arrive through events
 * subscribed to in OnSetup and OnStart. The event handlers switch objects on and off, refresh the
 * scores, or build a message and hand it to the match HUD's Messenger. Two faceoff flags link both
 * ways: events set and clear them, and Update reads them to decide on the hint. Each team half
 * works through its stored Team, so its Start must come before its other methods.
 */
#include "presentation/hud/in_play.h"

#include "controls/tutorials/tutorial_recap.h"
#include "engine/core/type_table.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "match/match.h"
#include "match/match_generator.h"
#include "match/match_stats.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/faceoff_states.h"
#include "match/states/match_state_manager.h"
#include "match/states/match_state_paths.h"
#include "match/states/period_states.h"
#include "match/teams/kit_data.h"
#include "match/teams/team.h"
#include "match/teams/team_difficulty_settings.h"
#include "players/player.h"
#include "presentation/hud/banners/messenger.h"
#include "presentation/hud/line_change.h"
#include "presentation/hud/match_hud.h"
#include "presentation/hud/number_texts.h"

using WexmoorGameControls::TutorialBase;
using WexmoorGameControls::TutorialRecap;

namespace HockeyBase {
namespace {

constexpr float kBannerSeconds = 5.0f;
constexpr float kReadableTapSeconds = 0.5f;
/// From this luminance on, a kit's colour takes black numbers; below it, white ones.
constexpr float kLightKitLuminance = 0.5f;

// The C++ class says what the message carries, and the type string says which handler shows it.
// The two are set independently, so a caller must pair them correctly.
template <class Message>
std::unique_ptr<Message> NewMessage(const char* type, float seconds = kBannerSeconds) {
    auto message = std::make_unique<Message>();
    message->MessageType = type;
    message->Duration = seconds;
    return message;
}

// It is a penalty banner only with both a player and a penalty; a stoppage with a player but no
// penalty stays a plain StopPlay. The caller gets the base type and fills in the fields both kinds
// share.
std::unique_ptr<MatchHUDMessageStopPlay> NewStoppageMessage(const StopPlayInfo& info) {
    if (!info.TargetPlayer || !info.Penalty) return NewMessage<MatchHUDMessageStopPlay>("StopPlay");
    auto penalty = NewMessage<MatchHUDMessagePenalty>("Penalty");
    penalty->PenaltyMajor = info.Major;
    return penalty;
}

// Credits an own goal to the other side: if a home player puts it in his own net, the away team is
// returned. Without a scorer the goal itself decides, and with neither the result is null.
Team* ScoringTeam(const ScoredGoalInfo& info, const Match& match) {
    if (!info.ScoringPlayer) return info.Goal ? match.FindTeam(*info.Goal, true) : nullptr;
    Team* own = info.ScoringPlayer->team;
    return info.OwnGoal() ? own->OpposingTeam() : own;
}

}  // namespace

ENGINE_TYPE(MatchHUDInPlay::TeamHUD)
    .Named("InPlayTeamHUD")
    .Field("TeamName", &MatchHUDInPlay::TeamHUD::TeamName, Engine::kRequired)
    .Field("TeamBackground", &MatchHUDInPlay::TeamHUD::TeamBackground, Engine::kRequired)
    .Field("TeamScore", &MatchHUDInPlay::TeamHUD::TeamScore, Engine::kRequired)
    .Field("TeamGoaliePulledObject", &MatchHUDInPlay::TeamHUD::TeamGoaliePulledObject,
           Engine::kRequired)
    .Field("TeamDelayedPenaltyObject", &MatchHUDInPlay::TeamHUD::TeamDelayedPenaltyObject,
           Engine::kRequired)
    .Field("TeamPowerplayTimeObject", &MatchHUDInPlay::TeamHUD::TeamPowerplayTimeObject,
           Engine::kRequired)
    .Field("TeamPowerplayTimeText", &MatchHUDInPlay::TeamHUD::TeamPowerplayTimeText,
           Engine::kRequired)
    .Field("Home", &MatchHUDInPlay::TeamHUD::Home)
    .Field("UseShortName", &MatchHUDInPlay::TeamHUD::UseShortName);

ENGINE_TYPE(MatchHUDInPlay, MatchHUDPanel)
    .Field("HomeTeamHUD", &MatchHUDInPlay::HomeTeamHUD)
    .Field("AwayTeamHUD", &MatchHUDInPlay::AwayTeamHUD)
    .Field("Period", &MatchHUDInPlay::Period, Engine::kRequired)
    .Field("Time", &MatchHUDInPlay::Time, Engine::kRequired)
    .Field("Shootout", &MatchHUDInPlay::Shootout, Engine::kRequired)
    .Field("PullGoalieButton", &MatchHUDInPlay::PullGoalieButton, Engine::kRequired)
    .Field("SkipPostMatch", &MatchHUDInPlay::SkipPostMatch)
    .Field("LineChange", &MatchHUDInPlay::LineChange, Engine::kRequired)
    .Field("FaceOffTip", &MatchHUDInPlay::FaceOffTip)
    .Field("FaceOffTapTip", &MatchHUDInPlay::FaceOffTapTip, Engine::kRequired)
    .Field("FaceOffTapTipText", &MatchHUDInPlay::FaceOffTapTipText, Engine::kRequired)
    .Field("FaceOffOutcomeMinimumMessageDuration",
           &MatchHUDInPlay::FaceOffOutcomeMinimumMessageDuration)
    .Method("OnPullGoalieButton", &MatchHUDInPlay::OnPullGoalieButton)
    .Method("OnPauseButton", &MatchHUDInPlay::OnPauseButton)
    .Method("OnExitButton", &MatchHUDInPlay::OnExitButton)
    .Method("ExitMatch", &MatchHUDInPlay::ExitMatch)
    .Method("HidePeriodInfo", &MatchHUDInPlay::HidePeriodInfo);

void MatchHUDInPlay::TeamHUD::Start(HockeyBase::Team& team) {
    // Stored first, since UpdateScore at the end reads it.
    Team = &team;
    const TeamData& data = *team.teamData;
    const std::shared_ptr<KitData> worn = Home ? data.HomeKit() : data.AwayKit();
    const KitData kit = worn ? *worn : KitData();
    TeamName->SetValue(UseShortName ? data.DisplayAbbreviation() : data.DisplayName());
    TeamName->Color = TeamScore->Color =
        kit.BaseColourLuminance() >= kLightKitLuminance ? Engine::kBlack : Engine::kWhite;
    TeamBackground->Color = kit.BaseColour;
    UpdateScore();
}

// Two goals in play and three in the shootout show as 5; the team's own score isn't changed.
void MatchHUDInPlay::TeamHUD::UpdateScore() const {
    ShowNumber(TeamScore,
               Team->score + Team->match->GetMatchStats()->GetShootoutStats(Team).Score());
}

void MatchHUDInPlay::TeamHUD::UpdateGoaliePulled() const {
    TeamGoaliePulledObject->SetActive(Team->PullGoalie());
}

void MatchHUDInPlay::TeamHUD::UpdatePowerplayTimer() const {
    // Relies on the order of AdvantageType: values after NoAdvantage are taken as a power play,
    // and those before it are not.
    const bool hasPowerplay = Team->currentAdvantage() > Rulebook::AdvantageType::NoAdvantage;
    TeamPowerplayTimeObject->SetActive(hasPowerplay);
    if (!hasPowerplay) return;
    // The power play is timed by the other side's penalty, so the opponent is the one asked about.
    const float seconds =
        Team->match->StateManager->sinBinKeeping->GetRemainingPenaltyTime(Team->OpposingTeam());
    TeamPowerplayTimeText->SetValue("PP. " + GetAsTimeString(seconds));
}

void MatchHUDInPlay::OnSetup() {
    FollowStates();
    FollowFaceoffs();
    State(kOutOfPlayState).OnEnterState.Add(this, &MatchHUDInPlay::OnEnterOutOfPlay);
    SinBinKeeping& sinBin = *_match->StateManager->sinBinKeeping;
    sinBin.onPlayerDelayPenalty.Add(this, &MatchHUDInPlay::OnPlayerDelayPenalty);
    sinBin.onConvertDelayPenalties.Add(this, &MatchHUDInPlay::HideDelayedPenalties);
    HomeTeamHUD.Start(*_match->HomeTeam());
    AwayTeamHUD.Start(*_match->AwayTeam());
    State(kMatchResultsState).OnEnterState.Add(this, &MatchHUDInPlay::SkipMatchResults);
    LineChange->Setup(*_matchHUD);
}

// A state may appear twice, once for each handler, and the handlers are added in table order.
// Replays, the period summary and the post-match hide the strip, as does leaving the period or the
// shootout, so the states that lead back into play have to Show it again.
void MatchHUDInPlay::FollowStates() {
    const std::pair<std::string_view, void (MatchHUDInPlay::*)()> entries[] = {
        {kStartPeriodState, &MatchHUDInPlay::OnStartPeriod},
        {kPrepareFaceoffState, &MatchHUDInPlay::Show},
        {kPrepareFaceoffState, &MatchHUDInPlay::OnPrepareFaceoff},
        {kReplayState, &MatchHUDInPlay::Hide},
        {kInPlayState, &MatchHUDInPlay::OnStartPeriod},
        {kInPlayState, &MatchHUDInPlay::Show},
        {kEndPeriodStatsState, &MatchHUDInPlay::Hide},
        {kShootoutState, &MatchHUDInPlay::Show},
        {kShootoutState, &MatchHUDInPlay::OnStartShootout},
        {kPostMatchState, &MatchHUDInPlay::Hide},
    };
    for (const auto& [path, handler] : entries) State(path).OnEnterState.Add(this, handler);
    for (const std::string_view path : {kPeriodState, kShootoutState})
        State(path).OnExitState.Add(this, &MatchHUDInPlay::Hide);
}

void MatchHUDInPlay::FollowFaceoffs() {
    MatchStateFaceoff& faceoff = Faceoff();
    faceoff.OnFaceoffOutcomeTooEarly.Add(this,
                                         [this] { OnFaceoffMistimed("HUD/Faceoff_TooEarly"); });
    faceoff.OnFaceoffOutcomeTooLate.Add(this, [this] { OnFaceoffMistimed("HUD/Faceoff_TooLate"); });
    faceoff.OnEnterState.Add(this, &MatchHUDInPlay::OnFaceoff);
    faceoff.OnExitState.Add(this, &MatchHUDInPlay::OnFaceoffEnded);
    // Looked up once, during setup, so a lesson that joins the match later isn't followed. A match
    // may have neither observer.
    if (auto* tutorial = _match->FindObserver<TutorialBase>()) {
        tutorial->OnTutorialBaseTriggeredFaceoff.Add(this,
                                                     &MatchHUDInPlay::OnTutorialTriggeredFaceoff);
    }
    if (auto* recap = _match->FindObserver<TutorialRecap>()) {
        recap->OnTutorialRecapTriggeredFaceoff.Add(this,
                                                   &MatchHUDInPlay::OnTutorialTriggeredFaceoff);
    }
}

TimeKeeping& MatchHUDInPlay::Clock() const {
    return *_match->StateManager->timeKeeping;
}

// The cast is to a reference, so a state of another type at this path throws std::bad_cast instead
// of giving null.
MatchStateFaceoff& MatchHUDInPlay::Faceoff() const {
    return dynamic_cast<MatchStateFaceoff&>(State(kFaceoffState));
}

MatchHUDInPlay::TeamHUD& MatchHUDInPlay::GetTeamHUD(const Team& team) {
    return team.IsHome() ? HomeTeamHUD : AwayTeamHUD;
}

void MatchHUDInPlay::OnStart() {
    if (_match)
        _match->StateManager->goalKeeping->OnGoalScored.Add(this, &MatchHUDInPlay::OnGoalScored);
}

void MatchHUDInPlay::Update() {
    if (!_match) return;
    for (const TeamHUD* half : {&HomeTeamHUD, &AwayTeamHUD}) {
        half->UpdateGoaliePulled();
        half->UpdatePowerplayTimer();
    }
    PullGoalieButton->SetActive(_match->HumanTeam() && Clock().inPlay &&
                                Clock().currentPeriodType == Rulebook::PeriodType::Regulation);
    UpdateFaceoffTapTip();
    UpdateClock();
}

void MatchHUDInPlay::OnDisable() {
    // The routine that would have hidden it ends here.
    LineChange->Hide();
}

void MatchHUDInPlay::OnApplicationPause(bool paused) {
    if (paused) OnPauseButton();
}

void MatchHUDInPlay::UpdateClock() {
    // An exact comparison is enough, as the time is compared with an earlier copy of itself. It
    // spares formatting the text in frames where the clock stands still.
    if (Clock().remainingTime == _shownTime) return;
    _shownTime = Clock().remainingTime;
    Time->SetValue(GetAsTimeString(_shownTime));
}

// With a human side in the match, shows the hint from when HitGround turns true until there is a
// winning team. It works from state and not from events, so clearing _faceoffInProgress is enough
// to take the hint down at the next Update.
void MatchHUDInPlay::UpdateFaceoffTapTip() {
    const Team* human = _match->HumanTeam();
    if (!human) return;
    // A draw that a lesson started is the lesson's to tell, from its card to the end.
    const bool isTheMoment = _faceoffInProgress && !_faceoffIsTutorial && Faceoff().HitGround() &&
                             !Faceoff().FaceoffWinningTeam;
    FaceOffTapTip->SetActive(isTheMoment);
    // The text has a stricter condition than the hint: a window of 0.8 seconds shows it, one of
    // exactly 0.5 doesn't.
    if (human->teamDifficultySettings->GetFaceoffWinningTapDuration() > kReadableTapSeconds) {
        FaceOffTapTipText->SetActive(isTheMoment);
    }
}

void MatchHUDInPlay::HideDelayedPenalties() {
    HomeTeamHUD.TeamDelayedPenaltyObject->SetActive(false);
    AwayTeamHUD.TeamDelayedPenaltyObject->SetActive(false);
}

void MatchHUDInPlay::HidePeriodInfo(bool shouldHide) {
    Period->Object().SetActive(!shouldHide);
}

void MatchHUDInPlay::OnStartPeriod() {
    // A match of one regulation period shows no period name until overtime; one of three shows it
    // from the first period.
    HidePeriodInfo(_match->GetRulebook()->regulationPeriodCount <= 1 && !Clock().IsOvertime());
    Period->SetValue(Clock().CurrentPeriodName());
    Shootout->SetActive(false);
}

void MatchHUDInPlay::OnPrepareFaceoff() {
    StartRoutine(LineChange->TryLineChange());
}

void MatchHUDInPlay::OnStartShootout() {
    HidePeriodInfo(true);
    Shootout->SetActive(true);
    Time->Object().SetActive(false);
    HideDelayedPenalties();
}

void MatchHUDInPlay::OnEnterOutOfPlay() {
    const auto& info = dynamic_cast<MatchStateOutOfPlay&>(State(kOutOfPlayState)).StopPlayInfo;
    // A manual stop, or a state without details, gives no banner and also leaves the
    // delayed-penalty markers as they are.
    if (!info || info->StopReason == StopPlayInfo::Reason::ManualStop) return;
    auto message = NewStoppageMessage(*info);
    if (info->TargetPlayer) message->PenaltyTeam = info->TargetPlayer->team;
    message->PenaltyCause = info->StopReason;
    // The message must be complete by now: ShowMessage takes ownership and may show it at once,
    // and the local pointer is null after the move.
    _matchHUD->Messenger->ShowMessage(std::move(message));
    HideDelayedPenalties();
}

void MatchHUDInPlay::OnGoalScored(const ScoredGoalInfo& goalInfo) {
    HomeTeamHUD.UpdateScore();
    AwayTeamHUD.UpdateScore();
    HideDelayedPenalties();

    auto message = NewMessage<MatchHUDMessageGoal>("Goal");
    // Team and scorer can belong to different sides: after an own goal the scorer is still named,
    // but the other team gets the goal.
    message->ScoringTeam = ScoringTeam(goalInfo, *_match);
    message->GoalScorer = goalInfo.ScoringPlayer;
    message->GoalAssist = goalInfo.AssistPlayer;
    message->GoalSecondAssist = goalInfo.SecondAssistPlayer;
    message->GoalTime = Clock().remainingTime;
    _matchHUD->Messenger->ShowMessage(std::move(message));
}

void MatchHUDInPlay::OnPlayerDelayPenalty(const PlayerPenaltyTimer& timer) {
    GetTeamHUD(*timer.player->team).TeamDelayedPenaltyObject->SetActive(true);
}

// Leaves _faceoffIsTutorial alone, so that a lesson may set it before or after this state is
// entered.
void MatchHUDInPlay::OnFaceoff() {
    if (FaceOffTip) FaceOffTip->SetActive(_match->HumanTeam() != nullptr);
    _faceoffInProgress = true;
}

void MatchHUDInPlay::OnFaceoffEnded() {
    if (FaceOffTip) FaceOffTip->SetActive(false);
    _faceoffInProgress = _faceoffIsTutorial = false;
}

void MatchHUDInPlay::OnFaceoffMistimed(const char* term) {
    // The banner lasts out the faceoff but no less than the minimum: with a minimum of 1 second,
    // 0.4 seconds left give 1 and 2.5 left give 2.5.
    const float seconds = std::max(Faceoff().TimeRemaining(), FaceOffOutcomeMinimumMessageDuration);
    auto message = NewMessage<MatchHUDMessageSimple>("Faceoff", seconds);
    message->MessageText = term;
    _matchHUD->Messenger->ShowMessage(std::move(message));
    // Ends the hints without waiting for the state to exit. The exit calls it again, which does no
    // harm as it only clears things.
    OnFaceoffEnded();
}

void MatchHUDInPlay::OnPullGoalieButton() {
    // This can only pull the goalie; a second press doesn't bring him back. The marker on the
    // strip follows at the next Update.
    if (Team* human = _match->HumanTeam()) human->SetPullGoalie(true);
}

void MatchHUDInPlay::OnPauseButton() {
    // Also reached from OnApplicationPause, which may come before there is a match.
    if (_match) _match->OnPauseRequest();
}

void MatchHUDInPlay::OnExitButton() {
    _match->OnExitRequest();
}

void MatchHUDInPlay::ExitMatch() {
    _match->Generator->EndMatch(Match::MatchEndReason::Quit, false);
}

void MatchHUDInPlay::SkipMatchResults() {
    // The flag is read on entering the results and not at setup, so it can still change during the
    // match.
    if (SkipPostMatch) _match->StateManager->StateMachine.Skip();
}

}  // namespace HockeyBase
