/*
 * Runs matches with the HUD attached and compares the texts, colours and visible objects of its
 * panels with what the rules, clock and teams are doing. A test sets up the generator or rules,
 * starts or generates the match, causes an event such as a goal, penalty or pause, and reads the
 * panel back, often as one string made by Read. The shootout fixture builds on the same setup but
 * fires the minigame's events itself and collects the verdicts. The last tests check fades, graph
 * samples and number texts without a match.
 */
#include <gmock/gmock.h>

#include "engine/content/resources.h"
#include "engine/input/input_feed.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "fixtures/match_test.h"
#include "match/rink/goal.h"
#include "match/rink/stadium.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/teams/kit_data.h"
#include "match/teams/team_data.h"
#include "players/player_data.h"
#include "presentation/hud/banners/messenger.h"
#include "presentation/hud/debug/value_graph.h"
#include "presentation/hud/end_period_stats.h"
#include "presentation/hud/in_play.h"
#include "presentation/hud/intro/intro_player_details.h"
#include "presentation/hud/line_change.h"
#include "presentation/hud/match_hud_game.h"
#include "presentation/hud/number_texts.h"
#include "presentation/hud/pause/pause_menu.h"
#include "presentation/hud/replay_overlay.h"
#include "presentation/hud/shootout_minigame.h"
#include "presentation/match_presenter.h"
#include "shell/settings/user_settings_accessor.h"

using Shell::UserSettingsAccessor;

namespace HockeyBase {
namespace {

using Engine::Vector2;
using Location = PenaltyMinigameConstants::Location;
using testing::HasSubstr;
using testing::Not;

class HudTest : public Testing::MatchTest {
protected:
    // The template has to be in the generator before the match is generated, or the match would
    // have no HUD to find.
    HudTest() {
        generator->OtherObserverTemplates.emplace_back(
            Engine::Resources::LoadTemplate("hud/match_hud")->GetComponent<MatchObserver>());
    }

    // Dereferences both the match and the observer, so a test must generate or start the match
    // first.
    MatchHUDGame& Hud() const { return *match->FindObserver<MatchHUDGame>(); }

    /// The active texts of a panel, each followed by a bar.
    static std::string Read(const Engine::Component* panel) {
        std::string all;
        for (const auto* text : panel->Object().GetComponentsInChildren<Engine::UI::Text>()) {
            // Hidden texts are left out, so a panel that is not showing reads as an empty string.
            if (text->IsActiveAndEnabled()) all += text->Value() + "|";
        }
        return all;
    }

    void Say(std::string text, float seconds, std::string type = "Faceoff") {
        auto message = std::make_unique<MatchHUDMessageSimple>();
        message->MessageType = std::move(type);
        message->MessageText = std::move(text);
        message->Duration = seconds;
        Hud().Messenger->ShowMessage(std::move(message));
    }
};

TEST_F(HudTest, BannersQueueStandStillInAPauseAndAreClearedTogether) {
    StartStagedPlay();
    // Three banners of one second each: the first is a term and appears translated, the second is
    // neither a term nor of a known type and must still appear as written. The third waits in the
    // queue until it is cleared.
    Say("HUD/Faceoff_TooLate", 1);
    Say("No term, no handler", 1, "Unheard of");
    Say("Never shown", 1);
    EXPECT_EQ(Read(Hud().Messenger), "Too late!|");

    match->OnPauseRequest();
    // Three seconds are longer than the banner's whole duration, so it can still be there only if
    // its time stands still.
    RunSeconds(3);
    EXPECT_EQ(Read(Hud().Messenger), "Too late!|");
    match->OnResumeRequest();
    // The first banner has one second at most left, so after 1.2 seconds the second is up and has
    // not yet run out.
    RunSeconds(1.2f);
    EXPECT_EQ(Read(Hud().Messenger), "No term, no handler|");

    match->OnClearMessages();
    EXPECT_EQ(Read(Hud().Messenger), "");
    Say("At once", 1);
    EXPECT_EQ(Read(Hud().Messenger), "At once|");
    RunSeconds(1.1f);
    EXPECT_FALSE(Hud().Messenger->Object().IsActiveSelf());
}

TEST_F(HudTest, AGoalNamesItsScorerAndAssistAndReachesTheStripAndTheSummary) {
    StartStagedPlay();
    // The wing has the puck before the scorer does, which is what earns him the assist.
    GivePuck(Home(Position::LeftWing), {0, 2});
    Carry(Home(Position::LeftWing), {0, 10});
    Score(Home());
    const std::string banner = Read(Hud().Messenger);
    EXPECT_THAT(banner, HasSubstr(home->teamData->DisplayName()));
    EXPECT_THAT(banner, HasSubstr(fmt::format("#{} {}", Home().playerData->ShirtNumber,
                                              Home().playerData->LastName)));
    EXPECT_THAT(banner, HasSubstr(fmt::format("Assist: #{}",
                                              Home(Position::LeftWing).playerData->ShirtNumber)));
    EXPECT_EQ(Hud().InPlay->HomeTeamHUD.TeamScore->Value(), "1");

    StartPlay();
    EndPeriod();
    ASSERT_TRUE(RunToState("Period.EndPeriodStats"));
    const MatchHUDEndPeriodStats& summary = *Hud().PeriodStats;
    EXPECT_EQ(summary.HomeTeam.GoalsPeriodFirst->Value(), "1");
    // A period not yet played stays blank, while a side without goals shows 0.
    EXPECT_EQ(summary.HomeTeam.GoalsPeriodSecond->Value(), "");
    EXPECT_EQ(summary.AwayTeam.TopPanelScoreTeamScoreText->Value(), "0");
    EXPECT_EQ(std::stoi(summary.HomeTeam.PeriodPossession->Value()) +
                  std::stoi(summary.AwayTeam.PeriodPossession->Value()),
              100);
    EXPECT_FALSE(summary.TopPanelFinalText->IsActiveAndEnabled());
}

TEST_F(HudTest, TheSummarySaysFullTimeOnlyWhenNoPeriodFollows) {
    rules->canTieMatchInRegulation = false;
    StartStagedPlay();
    // Jumps to the last regulation period instead of playing the first two. The score is level and
    // ties are not allowed, so overtime must follow.
    clock->currentPeriodNumber = 3;
    EndPeriod();
    ASSERT_TRUE(RunToState("Period.EndPeriodStats"));
    const MatchHUDEndPeriodStats& summary = *Hud().PeriodStats;
    EXPECT_FALSE(summary.TopPanelFinalText->IsActiveAndEnabled()) << "level: overtime follows";

    manager->Skip(false);
    StartPlay();
    ASSERT_TRUE(clock->IsOvertime());
    // Writing the score directly gives overtime a winner, so that no further period is due.
    home->score = 1;
    EndPeriod();
    ASSERT_TRUE(RunToState("Period.EndPeriodStats"));
    EXPECT_TRUE(summary.TopPanelFinalText->IsActiveAndEnabled());
}

TEST_F(HudTest, AMatchOfOnePeriodNamesNoPeriodAndHasTheSmallSummary) {
    rules->regulationPeriodCount = 1;
    StartStagedPlay();
    EXPECT_FALSE(Hud().InPlay->Period->IsActiveAndEnabled());
    EndPeriod();
    ASSERT_TRUE(RunToState("Period.EndPeriodStats"));
    EXPECT_THAT(Read(Hud().PeriodStats),
                HasSubstr("Match summary|" + home->teamData->DisplayName()));
    EXPECT_FALSE(Hud().PeriodStats->MatchSummaryObject->IsActiveSelf());

    // The single period ended level, so play goes on in overtime, which does get a label.
    StartPlay();
    EXPECT_THAT(Read(Hud().InPlay), HasSubstr("|OT|"));
}

TEST_F(HudTest, AnOwnGoalGoesToTheOtherSideAndNamesNobody) {
    StartStagedPlay();
    // Makes an away player the last to touch the puck before it is launched into the goal that
    // counts for home.
    GivePuck(Away(), {0, 20});
    Launch({0, 0, 23}, {0, 1, 30});
    ASSERT_TRUE(RunUntil([this] { return home->score == 1; }, 1));
    EXPECT_THAT(Read(Hud().Messenger), HasSubstr(home->teamData->DisplayName()));
    // A scorer is written as # and his shirt number, so a banner without that sign names nobody.
    EXPECT_THAT(Read(Hud().Messenger), Not(HasSubstr("#")));
}

TEST_F(HudTest, AGoalThatNobodyTouchedGoesToTheSideAttackingThatEnd) {
    StartStagedPlay();
    // The event carries just the goal and no player, so the side has to be worked out from whose
    // goal it is: the home goal counts for away.
    manager->goalKeeping->TriggerGoalScored({.Goal = match->HomeTeamObjects().goal});
    EXPECT_THAT(Read(Hud().Messenger), HasSubstr(away->teamData->DisplayName()));
}

TEST_F(HudTest, APenaltyIsMarkedThenAnnouncedThenCountedDownOnTheOtherSide) {
    StartStagedPlay();
    const MatchHUDInPlay& strip = *Hud().InPlay;
    GivePuck(Home(), {0, 0});
    // The whistle waits while the other side has the puck. The call is therefore marked on the
    // strip now, and announced when the penalised side gains possession below.
    manager->sinBinKeeping->DelayPenalty(&Away(), false, StopPlayInfo::Reason::Tripping);
    EXPECT_TRUE(strip.AwayTeamHUD.TeamDelayedPenaltyObject->IsActiveSelf());

    GivePuck(Away(Position::LeftWing), {0, 0});
    EXPECT_FALSE(strip.AwayTeamHUD.TeamDelayedPenaltyObject->IsActiveSelf());
    EXPECT_THAT(Read(Hud().Messenger),
                HasSubstr("Tripping|" + away->teamData->DisplayName() + "|Minor"));

    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    // The time belongs to the side with the extra man, and it is still the full two minutes
    // because play has not resumed.
    EXPECT_EQ(strip.HomeTeamHUD.TeamPowerplayTimeText->Value(), "PP. 2:00");
    EXPECT_FALSE(strip.AwayTeamHUD.TeamPowerplayTimeObject->IsActiveSelf());
}

TEST_F(HudTest, AMajorPenaltyIsCalledOne) {
    StartStagedPlay();
    GivePuck(Home(), {0, 0});
    manager->sinBinKeeping->DelayPenalty(&Away(), true, StopPlayInfo::Reason::Tripping);
    GivePuck(Away(Position::LeftWing), {0, 0});
    EXPECT_THAT(Read(Hud().Messenger), HasSubstr("|Major"));
    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    EXPECT_EQ(Hud().InPlay->HomeTeamHUD.TeamPowerplayTimeText->Value(), "PP. 5:00");
}

TEST_F(HudTest, TheClockShowsTenthsInItsLastMinute) {
    StartStagedPlay();
    // The pause keeps the clock from running on, so the values written below stay exact while the
    // strip refreshes. 125.4 is 2 * 60 + 5 with the fraction dropped.
    match->OnPauseRequest();
    for (const auto& [seconds, text] : {std::pair(125.4f, "|2:05|"), {59.9f, "|59.9|"}}) {
        clock->remainingTime = seconds;
        RunFrames(2);
        EXPECT_THAT(Read(Hud().InPlay), HasSubstr(text));
    }
}

TEST_F(HudTest, TheLineNoticeComesOnceForALineAndIsNotLeftStandingByAHiddenStrip) {
    generator->HomeTeamSetup.IsHuman = true;
    Generate();
    MatchHUDInPlay& strip = *Hud().InPlay;
    ASSERT_TRUE(RunToState("Period.OutOfPlay.PrepareFaceoff"));
    // The two waits put the notice between 0.4 and 0.6 seconds after the state begins.
    RunSeconds(0.4f);
    EXPECT_EQ(Read(strip.LineChange), "");
    RunSeconds(0.2f);
    EXPECT_THAT(Read(strip.LineChange), HasSubstr("First line"));

    // Hiding the strip while the notice is up must take the notice away too. Trying again for the
    // same line then shows nothing, even after the 0.6 seconds that were enough before.
    strip.Hide();
    strip.Show();
    strip.StartRoutine(strip.LineChange->TryLineChange());
    RunSeconds(0.6f);
    EXPECT_EQ(Read(strip.LineChange), "");
}

TEST_F(HudTest, OpeningThePauseMenuShowsTheCameraInUseAndSavesNothing) {
    StartStagedPlay();
    // Opening the menu sets its toggles to the camera in use. If that counted as a choice by the
    // user, the setting read here would be overwritten.
    const auto saved = UserSettingsAccessor::Instance().GameCamera();
    PresenterOf(*match).NextFollowCamera();
    match->OnPauseRequest();
    MatchHUDPause& menu = *Hud().Pause;
    EXPECT_TRUE(menu.Low->IsOn());
    EXPECT_FALSE(menu.Medium->IsOn());
    EXPECT_EQ(UserSettingsAccessor::Instance().GameCamera(), saved);
}

TEST_F(HudTest, EachHalfOfTheStripIsItsKitsColourEvenWhenBothSidesLookAlike) {
    const auto club = [](const char* name) {
        return Engine::Resources::Load<TeamData>(std::string("club/database/") + name);
    };
    // Both are blue and gold: the ice tells them apart, the strip keeps each in its own colour.
    generator->HomeTeamSetup.Team = club("team_001");
    generator->AwayTeamSetup.Team = club("team_014");
    Generate();
    const MatchHUDInPlay& strip = *Hud().InPlay;
    for (const MatchHUDInPlay::TeamHUD* half : {&strip.HomeTeamHUD, &strip.AwayTeamHUD}) {
        const KitData& kit =
            half->Home ? *half->Team->teamData->HomeKit() : *half->Team->teamData->AwayKit();
        // Figures are black on a light kit and white on a dark one, with 0.5 itself counted as
        // light.
        const Engine::Color figures =
            kit.BaseColourLuminance() >= 0.5f ? Engine::kBlack : Engine::kWhite;
        EXPECT_EQ(half->TeamBackground->Color, kit.BaseColour);
        EXPECT_EQ(half->TeamName->Color, figures);
        EXPECT_EQ(half->TeamScore->Color, figures);
    }
    // The away side is in white, and the strip shows it so.
    EXPECT_EQ(strip.AwayTeamHUD.TeamBackground->Color, Engine::kWhite);
    EXPECT_EQ(strip.AwayTeamHUD.TeamScore->Color, Engine::kBlack);
    EXPECT_NE(strip.HomeTeamHUD.TeamBackground->Color, Engine::kWhite);
}

TEST_F(HudTest, TheIntroRatesEachPlayerAsHisCardDoes) {
    // 50 on every card; the match's own weighting of the attributes would make a forward who
    // lacks aggression 48, and a goalie who cannot handle the puck 36.
    auto team = std::make_shared<TeamData>(*generator->HomeTeamSetup.Team);
    // Copying the team copies pointers to its players, so each player is copied as well. Otherwise
    // the loop would change the players of the original team.
    for (auto& player : team->PlayerData) {
        player = std::make_shared<PlayerData>(*player);
        player->Speed = player->Stamina = player->Control = player->Passing = player->Shooting =
            player->Checking = player->SavingLow = player->SavingHigh = player->Agility = 50;
        player->Aggression = 0;
        if (player->position == Position::GoalieOrExtra)
            player->Control = player->Passing = player->Checking = 0;
    }
    generator->HomeTeamSetup.Team = team;
    Generate();
    auto& details = *Hud().IntroPlayerDetails;
    for (const char* card : {"ShowHomeCenterDetails", "ShowHomeGoalieDetails"}) {
        // Fires the panel's event by hand, so the test need not wait for the intro to reach that
        // card.
        PresenterOf(*match).GetShowEvent(card)(match.Get());
        EXPECT_EQ(details.PlayerOverallRatingNumber->Value(), "50") << card;
    }
}

class ShootoutPanelTest : public HudTest {
protected:
    ShootoutPanelTest() {
        // The match must exist before its clock, shooting team and events can be set. With away
        // shooting, the home side is the one that saves.
        Generate();
        clock->currentPeriodType = Rulebook::PeriodType::Shootout;
        match->ShootingTeam = away;
        match->OnShootoutMinigameResult.Add(nullptr,
                                            [this](bool saved) { results.push_back(saved); });
    }

    void Open(std::optional<Vector2> aim) {
        match->OnShootoutMinigameStart(aim);
        RunFrames();
    }

    void Tap(Vector2 point) {
        Engine::InputFeed::PressFinger(1, point);
        Engine::InputFeed::LiftFinger(1);
        RunFrames(2);
    }

    Vector2 Target(Location location) const {
        return Hud()
            .Shootout->MinigameTargetImages[static_cast<int>(location)]
            ->Rect()
            .WorldCenter();
    }

    std::vector<bool> results;
};

TEST_F(ShootoutPanelTest, TheFirstTouchInsideThePanelDecidesUnlessTheGameIsPaused) {
    // This aim belongs to TopLeft, as the mirrored table further down shows. The touch at (5, 5)
    // is outside the panel and the next one comes during a pause, so neither may give a result.
    Open(Vector2(0.5f, 0.9f));
    Tap({5, 5});
    match->OnPauseRequest();
    Tap(Target(Location::TopRight) + Vector2(0, 130));
    match->OnResumeRequest();
    RunFrames();
    EXPECT_TRUE(results.empty());

    Tap(Target(Location::TopLeft));
    // The choice is already made, so neither this touch nor the end of the minigame may add a
    // second result.
    Tap(Target(Location::TopRight));
    match->OnShootoutMinigameEnd();
    EXPECT_EQ(results, std::vector{true});
}

TEST_F(ShootoutPanelTest, TheLastStickPickIsJudgedAtTheEndAndNoPickNeverSaves) {
    Open(Vector2(0.2f, -1));
    // Right is 90 degrees and picks TopRight, then Down is 180 and picks BottomCenter, where this
    // aim goes. Dropping the focus releases the key held before, so the two do not mix into a
    // diagonal. The last pick must survive the release, and it is judged when the minigame ends.
    for (const Engine::Key key : {Engine::Key::Right, Engine::Key::Down}) {
        Engine::InputFeed::LoseFocus();
        Engine::InputFeed::SetKey(key, true);
        RunSeconds(0.5f);
    }
    Engine::InputFeed::LoseFocus();
    RunSeconds(0.5f);
    EXPECT_TRUE(results.empty());
    match->OnShootoutMinigameEnd();

    // Announced before the panel opens without an aim, so that the logged error does not fail the
    // test.
    ExpectError("targetGoalPosition");
    Open(std::nullopt);
    match->OnShootoutMinigameShowPuck();
    match->OnShootoutMinigameEnd();
    EXPECT_EQ(results, (std::vector{true, false}));
}

TEST(ShootoutTargetsTest, AimsAreMirroredForTheGoalieAndStickAnglesAreNot) {
    // A positive x gives a target on the left, since the goalie faces the shooter. An aim at x = 0
    // near the top lies between the two corners and must settle on TopRight.
    const std::pair<Vector2, Location> aims[] = {
        {{0, 0.9f}, Location::TopRight},        {{0.5f, 0.9f}, Location::TopLeft},
        {{-0.5f, 0.2f}, Location::BottomRight}, {{0.2f, -1}, Location::BottomCenter},
        {{0.33f, 0.5f}, Location::BottomLeft},
    };
    for (const auto& [aim, location] : aims) {
        EXPECT_EQ(MatchHUDShootoutMinigame::GetClosestLocation(aim), location) << aim.x;
    }
    // Angles run clockwise from straight up. Near the top, at 20 and 340, nothing is picked, and a
    // negative angle wraps round: -60 is 300.
    const std::pair<float, Location> angles[] = {
        {20, Location::Unset},         {90, Location::TopRight},    {135, Location::BottomRight},
        {180, Location::BottomCenter}, {225, Location::BottomLeft}, {-60, Location::TopLeft},
        {340, Location::Unset},
    };
    for (const auto& [angle, location] : angles) {
        EXPECT_EQ(MatchHUDShootoutMinigame::GetLocation(angle), location) << angle;
    }
}

TEST(ReplayOverlayTest, FadesAtBothEndsAndAShortReplayFadesInFirst) {
    // Each row is time, duration and expected cover. The values fit a fade of 0.15 seconds: at
    // 0.075 the cover is 1 - 0.075 / 0.15 = 0.5, and likewise 0.075 before the end. In the replay
    // of 0.2 seconds the fades overlap at 0.12; fading in gives 1 - 0.12 / 0.15 = 0.2, fading out
    // would give about 0.47, and the first wins.
    constexpr float kCases[][3] = {
        {0, 10, 1}, {0.075f, 10, 0.5f}, {5, 10, 0}, {9.925f, 10, 0.5f}, {0.12f, 0.2f, 0.2f}};
    for (const auto& [time, duration, cover] : kCases) {
        EXPECT_NEAR(MatchHUDReplay::GetFadeValue(time, duration), cover, 1e-4f) << time;
    }
}

TEST(ValueGraphTest, SamplesAgeAndLeaveGaps) {
    ValueGraph graph;
    // With three slots, 2 is the newest and 0 the oldest. Two advances move the sample from 2 to 0
    // and the third pushes it out. Nothing was submitted in between, so the newest slot is NaN, a
    // gap, and not zero or the old value.
    graph.valueHistory = 3;
    graph.SubmitValue("speed", 5);
    EXPECT_EQ(graph.GetValue("speed", 2), 5);
    graph.Advance();
    graph.Advance();
    EXPECT_EQ(graph.GetValue("speed", 0), 5);
    graph.Advance();
    EXPECT_TRUE(std::isnan(graph.GetValue("speed", 2)));
}

TEST(NumberTextsTest, WritesClocksAndOrdinals) {
    // The form is chosen before rounding: 59.96 is under a minute, so it is written in tenths and
    // becomes 60.0. From 60 on the fraction is dropped, negative times stop at zero and NaN gives
    // no text.
    for (const auto& [seconds, text] : {std::pair(59.96f, "60.0"),
                                        {60.0f, "1:00"},
                                        {125.7f, "2:05"},
                                        {-3.0f, "0.0"},
                                        {Engine::kNaN, ""}}) {
        EXPECT_EQ(GetAsTimeString(seconds), text);
    }
    for (const char* text :
         {"0th", "1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "101st", "112th", "-1th"}) {
        // atoi stops at the first letter, so each text supplies its own number. 11, 13 and 112
        // take th although they end in 1, 3 and 2, while 101 takes st; a negative number takes th.
        EXPECT_EQ(GetAsOrdinalString(std::atoi(text)), text);
    }
}

}  // namespace
}  // namespace HockeyBase
