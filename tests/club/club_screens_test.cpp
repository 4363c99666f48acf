/*
 * Drives the club's screens and popups through their own handlers and checks both what they show
 * and what the club then holds. Most tests sign cards, open the team screen, press, click or drag,
 * and compare widgets, currency balances and squad places; several relaunch to see that the change
 * was stored. The screen shows a line's places in its own order, while the squad numbers them
 * differently, with the first centre at 18. A second fixture runs the team screen around league
 * matches, where continue either starts the match or says what holds it up.
 */
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "backend/api/simulation.h"
#include "club/decks/deck.h"
#include "club/economy_controller.h"
#include "club/hockey_team_data.h"
#include "club/screens/club_views.h"
#include "club/screens/drag_drop.h"
#include "club/screens/squad_problems.h"
#include "club/screens/strategy_popup.h"
#include "club/screens/team_identity.h"
#include "club/screens/team_management.h"
#include "club/screens/training.h"
#include "club/search/player_search.h"
#include "economy/packs/pack.h"
#include "economy/store/store.h"
#include "engine/animation/animator.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"
#include "fixtures/career_test.h"
#include "fixtures/front_end_test.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "match/teams/team.h"
#include "sdk/community/social/social_services.h"
#include "sdk/economy/currency.h"
#include "shell/assets/menu_asset_references.h"
#include "shell/menus/menu_navigation.h"
#include "shell/popups/generic_error_popup.h"

using Shell::MenuAssetReferences;
using Shell::MenuNavigation;

using Club::EconomyController;
using Economy::Pack;
using HockeyBase::HockeyConstants;

using Club::Card;
using Club::Deck;
using Club::DragDropPlayerContainer;
using Club::DragPlayerHost;
using Club::EditTeamInfo;
using Club::FirstCharactersUpper;
using Club::FlagLookup;
using Club::ForceUpperCase;
using Club::Franchise;
using Club::FranchiseLineStrategy;
using Club::FranchiseSquad;
using Club::FranchiseTeamInfo;
using Club::FranchiseTeamManager;
using Club::IneligiblePlayersPopup;
using Club::PlayerCard;
using Club::PlayerCards;
using Club::PlayerCardView;
using Club::PlayerSearch;
using Club::RenamePlayerPopup;
using Club::SellPlayerArea;
using Club::StrategyPopup;
using Club::TeamManagement;
using Club::TooManyPlayersPopup;
using Club::TrainingPlayerView;
using Club::TrainingQualityLimitPopup;
using WexmoorGameControls::TutorialEvents;

namespace {

using enum HockeyBase::PlayerPosition;
using Engine::Scenes::FindObject;
using Rarity = Card::Rarity;

// The helpers find menus by name under the "Menus" object and stand in for the user's finger. They
// call the same handlers that the pointer would, so a test needs no screen coordinates.
class ClubScreensTest : public Testing::FrontEndTest {
protected:
    // Throws on an unknown name, so a mistyped menu ends the test with its name in the message
    // instead of a null dereference.
    static Engine::SceneObject& Menu(std::string_view name) {
        Engine::SceneObject* menu = FindObject("Menus")->Find(name);
        if (!menu) throw std::runtime_error("no menu " + std::string(name));
        return *menu;
    }
    template <class T>
    static T& Of(std::string_view name) {
        return *Menu(name).GetComponent<T>();
    }
    // Inactive objects are included in the search, so the lookup doesn't depend on what is shown.
    static MenuNavigation& Navigation() {
        return *Engine::Scenes::FindComponent<MenuNavigation>(Engine::Inactive::Include);
    }
    // Hides the hub first, then gives the team screen two frames to fill itself. Cards signed
    // before this call are in its lists; a squad changed directly afterwards needs Populate.
    TeamManagement& OpenTeamScreen() {
        FindObject("Menus")->Find("Hub")->SetActive(false);
        Menu("TeamScreen").SetActive(true);
        RunFrames(2);
        return Of<TeamManagement>("TeamScreen");
    }
    static std::int64_t Balance(const std::shared_ptr<Tolvane::Economy::Currency>& currency) {
        return currency->Balance();
    }
    static EconomyController& Economy() { return *EconomyController::Instance(); }
    static std::string TextOf(const Engine::Ref<Engine::UI::Text>& text) { return text->Value(); }
    // Compares addresses, not contents, so two cards with the same values are told apart. Null
    // means that the collection list has no entry for the card, which tests use as a result in
    // itself; those that dereference it expect the entry to be there.
    static DragDropPlayerContainer* EntryOf(TeamManagement& screen, const PlayerCard& card) {
        for (DragDropPlayerContainer* entry : screen.CollectionEntries()) {
            if (entry->View()->GetPlayerCard() == &card) return entry;
        }
        return nullptr;
    }
    // The index follows the screen's order of places: 0 is the centre, 1 the left wing and 5 the
    // goalie. It is not a squad index.
    static DragDropPlayerContainer& Slot(TeamManagement& screen, int index) {
        return *screen.LineContainers[index]->GetComponent<DragDropPlayerContainer>();
    }
    /// Lifts the card of one place and lets go of it over another, as a finger does.
    static void Drag(DragDropPlayerContainer& from, DragDropPlayerContainer& to) {
        // The target learns what is dropped from pointer.Dragged, so that is set before anything
        // else. The drop is delivered before the source's drag ends, so the source finishes with
        // the outcome already settled.
        Engine::UI::PointerEvent pointer;
        pointer.Dragged = &from.Object();
        from.OnPointerPress(pointer);
        pointer.IsDragging = true;
        from.OnBeginDrag(pointer);
        to.OnDrop(pointer);
        from.OnEndDrag(pointer);
    }
    /// A tap, which reaches every handler on the place: a line's place answers by its toggle.
    static void Click(DragDropPlayerContainer& place) {
        Engine::UI::PointerEvent pointer;
        // Iterates over a copy of the component list, because a handler may add or remove
        // components while it runs and so invalidate the iteration.
        for (Engine::Component* component : std::vector(place.Object().Components())) {
            auto* handler = dynamic_cast<Engine::UI::PressHandler*>(component);
            if (!handler) continue;
            handler->OnPointerPress(pointer);
            handler->OnPointerRelease(pointer);
            handler->OnPointerClick(pointer);
        }
    }
};

TEST_F(ClubScreensTest, AFreshClubFillsItsLinesAndTheOtherLinesFollowTheChoice) {
    TeamManagement& screen = OpenTeamScreen();
    Deck& deck = *Deck::GetActiveDeck();
    ASSERT_EQ(screen.LinePlayers.size(), 6u);
    float sum = 0;
    // The six places are three forwards, two defenders and the goalie of the first line. Each must
    // show the very card that the squad holds for that position, and the infinity sign, as a new
    // club's players have contracts that don't run out.
    for (int slot = 0; slot < 6; ++slot) {
        PlayerCard* card = screen.LinePlayers[slot]->GetPlayerCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card, deck.Squad().GetPlayerForLine(HockeyBase::kPlayer5ManLineup[slot], 0));
        EXPECT_EQ(TextOf(screen.LinePlayers[slot]->ContractRemaining), "\u221E");
        sum += card->Overall();
    }
    // The line's figure is the mean of the exact overalls, rounded once at the end. Rounding each
    // card first could move it by one.
    EXPECT_EQ(TextOf(screen.LineOverall), std::to_string(Engine::RoundToInt(sum / 6)));
    EXPECT_EQ(TextOf(screen.TeamName), Club().TeamInfo().TeamName.value_or("?"));

    // Toggles count from 0, so this is the second line, and the panel of other lines then lists 1,
    // 3 and 4.
    screen.LineTabs->Toggles()[1]->SetIsOn(true);
    EXPECT_EQ(screen.SelectedLine(), 1);
    std::vector<std::string> labels;
    for (const auto& label : screen.OffensiveLines.LineNumbers) labels.push_back(label->Value());
    EXPECT_THAT(labels, testing::ElementsAre("1", "3", "4"));
    EXPECT_EQ(screen.OffensiveLines.Players[3]->GetPlayerCard(),
              deck.Squad().GetPlayerForLine(LeftWing, 2));

    // The centre shows the forwards of the other lines, a defender the defenders; the goalie
    // leaves them as they were.
    screen.LinePlayerToggles[0]->SetIsOn(true);
    EXPECT_TRUE(screen.OffensiveLines.Parent->IsActiveSelf());
    EXPECT_EQ(screen.SelectedFilter(), TeamManagement::PlayerFilter::Offence);
    screen.LinePlayerToggles[3]->SetIsOn(true);
    // The places behave as one choice: turning on the defender turned the centre off.
    EXPECT_FALSE(screen.LinePlayerToggles[0]->IsOn());
    EXPECT_TRUE(screen.DefensiveLines.Parent->IsActiveSelf());
    EXPECT_FALSE(screen.OffensiveLines.Parent->IsActiveSelf());
    EXPECT_EQ(screen.SelectedFilter(), TeamManagement::PlayerFilter::Defence);
    screen.LinePlayerToggles[5]->SetIsOn(true);
    EXPECT_TRUE(screen.DefensiveLines.Parent->IsActiveSelf());
    // The goalie of the first line is at squad place 0 although he is the last of the six on the
    // screen.
    EXPECT_EQ(screen.SelectedPlayer(), deck.Squad().At(0));
    EXPECT_TRUE(screen.IsExtensionOpen());

    // Turning off the last chosen place drops the choice.
    screen.LinePlayerToggles[5]->SetIsOn(false);
    EXPECT_EQ(screen.SelectedPlayer(), nullptr);
}

TEST_F(ClubScreensTest, ACardShowsItsContractInjuryOverallAndFlag) {
    OpenTeamScreen();
    auto& view = *Engine::Instantiate("club/screens/card", &Menu("TeamScreen"))
                      .GetComponent<PlayerCardView>();
    // The badge shows matches left injured before contracts left: with 2 contracts and 3 injured
    // matches it reads 3. A common card with no contracts shows infinity, while a bronze one shows
    // 0 and counts as a problem, so zero alone doesn't decide the colour.
    struct Case {
        Rarity rarity;
        int contracts, injured;
        const char* badge;
        bool red;
    };
    for (const Case& c :
         {Case{Rarity::Common, 0, 0, "\u221E", false}, Case{Rarity::Bronze, 0, 0, "0", true},
          Case{Rarity::Silver, 2, 0, "2", false}, Case{Rarity::Bronze, 2, 3, "3", true}}) {
        SCOPED_TRACE(c.badge);
        PlayerCard& card = Sign(Center, 74, c.rarity);
        card.Contracts = c.contracts;
        card.InjuredMatches = c.injured;
        view.SetPlayer(&card);
        EXPECT_EQ(TextOf(view.ContractRemaining), c.badge);
        EXPECT_EQ(view.StatusColourImages.front()->Color == view.InjuredColour, c.red);
        EXPECT_EQ(view.StatusMarkers.front()->IsActiveSelf(), c.red);
    }
    // 73.8 is shown as 73.
    PlayerCard& card = Sign(Center, 74);
    // One point less speed lowers the overall from 74 by 0.2. Rounding would still give 74, so 73
    // proves that the fraction is cut off.
    card.Speed = 73;
    card.Potential = 80;
    view.SetPlayer(&card);
    EXPECT_EQ(TextOf(view.Overall), "73");
    EXPECT_EQ(TextOf(view.UltimateMaxPotential), "(80)");

    // The player's country flies its flag.
    EXPECT_EQ(view.Nationality->Sprite,
              MenuAssetReferences::Instance()->GetFlagSprite(card.HomeCountry));
    EXPECT_TRUE(view.Nationality->Sprite);

    FlagLookup flags;
    // Only Sweden and Finland have entries. Asking for Japan, which has none, must give an empty
    // result and not fail.
    flags.Flags = {{HockeyConstants::Country::Sweden, "se"},
                   {HockeyConstants::Country::Finland, ""}};
    EXPECT_TRUE(flags.GetFlag(HockeyConstants::Country::Sweden));
    EXPECT_FALSE(flags.GetFlag(HockeyConstants::Country::Finland));
    EXPECT_FALSE(flags.GetFlag(HockeyConstants::Country::Japan));
}

TEST_F(ClubScreensTest, ACardTurnedTwiceQuicklyTurnsBackFromWhereItIs) {
    TeamManagement& screen = OpenTeamScreen();
    PlayerCardView& view = *screen.LinePlayers[0];
    Engine::Animator& animator = *view.Object().GetComponent<Engine::Animator>();
    // The card counts as face down as soon as the turn starts, while the animation still has its
    // way to go.
    screen.RotateCardsButtonClick(false);
    EXPECT_FALSE(view.IsFaceUp());
    // The speed is set here so that a step of 0.1 seconds advances the turn by a known amount.
    animator.speed = 1;
    animator.Advance(0.1f);
    const float partWay = animator.CurrentState().normalizedTime;
    // The turn has to be clearly between its ends. Near 0 or 1, the check below couldn't tell a
    // turn that resumes part way from one that starts over.
    ASSERT_GT(partWay, 0.05f);
    ASSERT_LT(partWay, 0.95f);
    screen.RotateCardsButtonClick(true);
    EXPECT_TRUE(animator.CurrentState().IsName(PlayerCardView::kTurnToPlayer));
    // Turning back begins at the mirrored point of the opposite animation: 0.3 of the way over
    // continues at 0.7, so the card doesn't jump.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 1 - partWay, 0.05f);
    RunSeconds(1);
    EXPECT_TRUE(view.Object().Find("Front")->IsActiveSelf());
    EXPECT_FALSE(view.Object().Find("Back")->IsActiveSelf());
}

TEST_F(ClubScreensTest, ACardDraggedOntoALineSwapsInAndStaysThereAfterARestart) {
    // Both are signed before the screen opens, so that it lists them when it fills its collection.
    PlayerCard& signing = Sign(Center, 75);
    PlayerCard& goalie = Sign(Goalie, 80);
    TeamManagement& screen = OpenTeamScreen();
    PlayerCard* centre = screen.LinePlayers[0]->GetPlayerCard();
    const std::string before = TextOf(screen.LineOverall);

    // A goalie is refused on a skater's place, nothing moves, and the lifted card slides home.
    screen.FilterPlayerList(TeamManagement::PlayerFilter::All);
    DragDropPlayerContainer& goalieEntry = *EntryOf(screen, goalie);
    Drag(goalieEntry, Slot(screen, 0));
    EXPECT_EQ(screen.LinePlayers[0]->GetPlayerCard(), centre);
    // One shared host carries the lifted card for all places, so the same object serves the
    // refused drag here and the accepted one further down.
    DragPlayerHost& lifted = *DragDropPlayerContainer::DragContainer();
    EXPECT_TRUE(lifted.IsSlidingHome());
    // Waits a tenth of a second longer than the slide lasts, so the host has had a frame to hide
    // itself.
    RunSeconds(DragPlayerHost::kSlideHomeSeconds + 0.1f);
    EXPECT_FALSE(lifted.IsShown());
    // The lifted card must come to rest on the entry it was taken from, to within one unit on each
    // axis.
    const Engine::Vector3 home = Engine::UI::RectTransform::Of(goalieEntry.Object()).WorldCenter();
    const Engine::Vector3 landed = Engine::UI::RectTransform::Of(lifted.Object()).WorldPosition();
    EXPECT_NEAR(landed.x, home.x, 1);
    EXPECT_NEAR(landed.y, home.y, 1);

    Drag(*EntryOf(screen, signing), Slot(screen, 0));
    EXPECT_FALSE(lifted.IsShown());  // taken: no way home
    EXPECT_EQ(Club().Squad().At(FranchiseSquad::kCenterStart), &signing);
    EXPECT_EQ(screen.LinePlayers[0]->GetPlayerCard(), &signing);
    EXPECT_NE(TextOf(screen.LineOverall), before);
    EXPECT_NE(EntryOf(screen, *centre), nullptr);  // the old centre is in the collection now

    // The id is noted beforehand because the relaunch loads the club again. The card is then
    // recognised by its id and not by the old reference.
    const int modifiedId = signing.ModifiedPlayerId();
    Relaunch();
    EXPECT_EQ(Club().Squad().At(FranchiseSquad::kCenterStart)->ModifiedPlayerId(), modifiedId);
}

TEST_F(ClubScreensTest, ACardChosenByAClickGoesToThePlaceClickedNext) {
    PlayerCard& signing = Sign(LeftWing, 75);
    TeamManagement& screen = OpenTeamScreen();
    DragDropPlayerContainer& entry = *EntryOf(screen, signing);

    // A line place is not chosen by a click: it only takes the chosen card.
    Click(Slot(screen, 1));
    EXPECT_EQ(DragDropPlayerContainer::Chosen(), nullptr);
    Click(entry);
    // The choice is held by the class, not by a screen or place, so whichever place is clicked
    // next can read it.
    EXPECT_EQ(DragDropPlayerContainer::Chosen(), &entry);
    EXPECT_TRUE(entry.ChosenMark->IsActiveSelf());
    // A place held still refuses him, and leaves him chosen for the next.
    Slot(screen, 2).SetDragDropEnabled(false);
    Click(Slot(screen, 2));
    EXPECT_EQ(DragDropPlayerContainer::Chosen(), &entry);
    EXPECT_TRUE(entry.ChosenMark->IsActiveSelf());
    // Taking the card clears both the choice and its mark. Screen place 1 fills the squad's left
    // wing of the first line, as checked last.
    Click(Slot(screen, 1));
    EXPECT_EQ(DragDropPlayerContainer::Chosen(), nullptr);
    EXPECT_FALSE(entry.ChosenMark->IsActiveSelf());
    EXPECT_EQ(Club().Squad().At(FranchiseSquad::kLeftWingStart), &signing);
}

TEST_F(ClubScreensTest, TheContractAreaOffersARenewalOnlyWhereTheContractRunsOut) {
    TeamManagement& screen = OpenTeamScreen();
    PlayerCard& limited = Sign(Center, 70, Rarity::Bronze);
    limited.Contracts = 2;
    struct Case {
        PlayerCard* card;
        bool renewable;
    };
    // A contract that never runs out says what a renewal would give, beside a greyed button.
    for (const Case& c : {Case{Club().Squad().At(0), false}, Case{&limited, true}}) {
        SCOPED_TRACE(c.renewable);
        // Guards the case itself: the first squad card must have an endless contract and the
        // signed one a limited one, or the button check would prove nothing.
        ASSERT_EQ(c.card->HasInfiniteContracts(), !c.renewable);
        screen.SetSelectedPlayer(c.card);
        EXPECT_TRUE(screen.ContractsContainer->IsActiveSelf());
        EXPECT_TRUE(screen.ContractsButton->Object().IsActiveSelf());
        EXPECT_EQ(screen.ContractsButton->Interactable, c.renewable);
        std::string message = Engine::Localization::Translate("Contract/ExtendContractMessage");
        // "{NUM}" is five characters long, and its place takes the seasons that a renewal would
        // add. A translation without it would make replace throw, as find would give npos.
        message.replace(message.find("{NUM}"), 5,
                        std::to_string(c.card->GetContractRenewalInfo().Seasons));
        EXPECT_EQ(TextOf(screen.ContractsText), message);
    }
}

TEST_F(ClubScreensTest, TheSellAreaSellsCollectionCardsAndSaysWhyItRefusesOthers) {
    PlayerCard& spare = Sign(Center, 71);
    TeamManagement& screen = OpenTeamScreen();
    SellPlayerArea& area = *screen.TradePlayerArea;
    const auto training = Economy().GetTrainingCurrency();

    // A null card means that the loop makes its own: it signs one and moves it into the lines, so
    // that the refusal is due to its place in the squad.
    struct Refusal {
        PlayerCard* card;
        const char* term;
    };
    // The card at place 18 is one of the club's first players and is in the lines as well. The
    // message for first players is the one expected, so that reason comes before the squad one.
    for (const Refusal& refusal : {Refusal{Club().Squad().At(18), "Error/TradePlayers_Initial22"},
                                   Refusal{nullptr, "Error/TradePlayers_Squad"}}) {
        PlayerCard* card = refusal.card;
        if (!card) {
            // A bought card moved into the lines.
            card = &Sign(RightWing, 73);
            Deck::GetActiveDeck()->SwapPlayers(card, Club().Squad().At(14));
        }
        const auto balance = Balance(training);
        area.SetPlayer(card);
        area.OnSellButtonPressed();
        EXPECT_EQ(Balance(training), balance);
        // A refused card stays on offer; only a completed sale empties the area.
        EXPECT_EQ(area.OfferedPlayer(), card);
        // The popup says why; the area, which has no room for it, says nothing under it.
        EXPECT_EQ(TextOf(Navigation().GenericErrorPopup->Message),
                  Engine::Localization::Translate(refusal.term));
        EXPECT_EQ(TextOf(area.RefusalText), "");
        EXPECT_TRUE(Navigation().GenericErrorPopup->Object().IsActiveSelf());
        // Hides the popup before the next case, so that the check for a visible popup can't pass
        // on the one left from this case.
        Navigation().PopupHideAll();
        RunFrames(1);
    }

    screen.FilterPlayerList(TeamManagement::PlayerFilter::All);
    Engine::UI::PointerEvent pointer;
    DragDropPlayerContainer& entry = *EntryOf(screen, spare);
    // The sell area needs nothing from the pointer but the dragged object, so the drop is given
    // without a whole drag.
    pointer.Dragged = &entry.Object();
    area.OnDrop(pointer);
    // The price in training points is the card's overall, here 71.
    EXPECT_EQ(TextOf(area.SellingPrice), "71");
    const auto balance = Balance(training);
    area.OnSellButtonPressed();
    EXPECT_EQ(Balance(training), balance + 71);
    // The entry goes as part of the sale, with no frame run in between. EntryOf compares the
    // address alone, so the sold card itself isn't read.
    EXPECT_EQ(EntryOf(screen, spare), nullptr);
    EXPECT_EQ(area.OfferedPlayer(), nullptr);
}

TEST_F(ClubScreensTest, TooManyPlayersAsksForSalesAndClosesOnceTheClubFits) {
    while (std::ssize(Club().Cards()) < Franchise::kMaximumCollectionPlayers + 3) Sign(Center, 61);
    TeamManagement& screen = OpenTeamScreen();
    // Shown directly here with the club three cards over its limit; the count in the message is
    // the number still to sell.
    Navigation().PopupShow(&Menu("TooManyPlayersPopup"));
    RunFrames(2);
    TooManyPlayersPopup& popup = Of<TooManyPlayersPopup>("TooManyPlayersPopup");
    EXPECT_THAT(TextOf(popup.SellPlayersMessage), testing::HasSubstr("3"));
    ASSERT_EQ(popup.SellablePlayers().size(), Club().Cards().size());
    const auto training = Economy().GetTrainingCurrency();
    for (int sale = 0; sale < 3; ++sale) {
        // The popup must still be up before each sale, including the third. It closes in the frame
        // after the last one.
        EXPECT_TRUE(Menu("TooManyPlayersPopup").IsActiveSelf());
        const auto balance = Balance(training);
        // The index moves on with each sale because sold cards remain in the popup's list. Taking
        // the first card each time would offer a sold one again.
        popup.TradePlayerArea->SetPlayer(popup.SellablePlayers()[sale].get());
        popup.TradePlayerArea->OnSellButtonPressed();
        EXPECT_EQ(Balance(training), balance + 61);
        RunFrames(1);
    }
    EXPECT_FALSE(Menu("TooManyPlayersPopup").IsActiveSelf());
    EXPECT_FALSE(Club().HasTooManyPlayers());
    // The team screen behind the popup has to drop the sold cards too, without being reopened.
    EXPECT_EQ(screen.CollectionEntries().size(), Club().Cards().size());
}

TEST_F(ClubScreensTest, PackCardsOverTheLimitJoinWithNumbersOfTheirOwnOnceEnoughAreSold) {
    while (std::ssize(Club().Cards()) < Franchise::kMaximumCollectionPlayers - 1) Sign(Center, 61);
    while (!Club().HasTooManyPlayers()) Pack::GenerateCardPack(Pack::PackType::Gold, 0)->Apply();
    // The last pack may push the club over by more than one card, so the excess is counted and not
    // assumed.
    const int excess =
        static_cast<int>(std::ssize(Club().Cards())) - Franchise::kMaximumCollectionPlayers;
    PlayerCards fromPacks;
    // Cards from packs are marked Provisional until the club has room for them. They are gathered
    // here to compare with what the popup lists.
    for (const auto& card : Club().Cards()) {
        if (card->Provisional) fromPacks.push_back(card);
    }
    ASSERT_FALSE(fromPacks.empty());
    // A newcomer may have come wearing a number that is taken.
    fromPacks.front()->ShirtNumber = Club().Squad().At(0)->ShirtNumber;

    // Opening the team screen is enough to bring the popup up when the club is over its limit.
    OpenTeamScreen();
    TooManyPlayersPopup& popup = Of<TooManyPlayersPopup>("TooManyPlayersPopup");
    ASSERT_TRUE(popup.Object().IsActiveSelf());
    EXPECT_THAT(TextOf(popup.SellPlayersMessage), testing::HasSubstr(std::to_string(excess)));
    EXPECT_EQ(popup.PackPlayers().size(), fromPacks.size());
    const auto training = Economy().GetTrainingCurrency();
    // The popup's list is what it offered when it opened; a sold card stays in it.
    const PlayerCards sellable = popup.SellablePlayers();
    ASSERT_GE(std::ssize(sellable), excess);
    for (int sale = 0; sale < excess; ++sale) {
        const auto balance = Balance(training);
        popup.TradePlayerArea->SetPlayer(sellable[sale].get());
        popup.TradePlayerArea->OnSellButtonPressed();
        // Each sale brings 61, the overall of the signed cards, which shows that those are being
        // sold and not the newcomers from the packs.
        EXPECT_EQ(Balance(training), balance + 61);
    }
    RunFrames(1);
    EXPECT_FALSE(popup.Object().IsActiveSelf());

    // A set drops duplicates, so its size equals the number of cards only if no two share a shirt
    // number. The number copied onto a newcomer above must have been replaced by now.
    std::set<int> numbers;
    for (const PlayerCard* card : Deck::GetActiveDeck()->AllCards()) {
        EXPECT_FALSE(card->Provisional);
        numbers.insert(card->ShirtNumber);
    }
    EXPECT_EQ(std::ssize(numbers), std::ssize(Deck::GetActiveDeck()->AllCards()));
}

TEST_F(ClubScreensTest, TheIneligiblePopupStopsTheMatchUntilEveryPlayerIsFixed) {
    Club().Tutorials().AddEvent(TutorialEvents::kFranchiseCreated);
    RunFrames(2);
    TeamManagement& screen = OpenTeamScreen();
    PlayerCard& injured = *Club().Squad().At(2);
    injured.InjuredMatches = 2;
    PlayerCard& expired = Sign(Center, 70);
    // The new centre takes place 18 first and loses his contracts only then, so the swap itself
    // deals with an eligible card.
    Deck::GetActiveDeck()->SwapPlayers(&expired, Club().Squad().At(18));
    expired.Contracts = 0;

    screen.OnContinueButtonPressed();
    IneligiblePlayersPopup& popup = Of<IneligiblePlayersPopup>("IneligiblePopup");
    ASSERT_TRUE(popup.Object().IsActiveSelf());
    // The press counts as playing only if the match can go ahead; opening the popup leaves the
    // event out of the log.
    EXPECT_FALSE(Club().Tutorials().HasEventFired(TutorialEvents::kPlayPressed));
    ASSERT_EQ(popup.InjuredTable->Rows().size(), 1u);
    ASSERT_EQ(popup.OutOfContractTable->Rows().size(), 1u);
    EXPECT_EQ(popup.InjuredTable->Rows()[0]->Player(), &injured);

    // Too little to pay for all: nothing is fixed, and the store's popup says what is short.
    const auto medical = Economy().GetMedicalCurrency();
    const int cost = popup.InjuredTable->TotalCost();
    ASSERT_GT(cost, 0);
    // Leaves exactly one unit less than the total cost: with a balance of 10 and a cost of 4, 7
    // are taken and 3 remain.
    medical->DeductCurrency("test", Balance(medical) - (cost - 1));
    popup.InjuredTable->OnFixAllButtonPressed();
    EXPECT_EQ(injured.InjuredMatches, 2);
    EXPECT_FALSE(popup.InjuredTable->AllFixed());

    // The balance becomes twice the cost less one, which is enough for the whole table. Continue
    // then has to be pressed again, as the popups were hidden.
    medical->AwardCurrency("test", cost);
    Navigation().PopupHideAll();
    screen.OnContinueButtonPressed();
    popup.InjuredTable->OnFixAllButtonPressed();
    EXPECT_EQ(injured.InjuredMatches, 0);
    EXPECT_TRUE(popup.Object().IsActiveSelf());  // one still to fix
    // A single row's button does for one player what the table's button does for all, and the last
    // problem solved closes the popup.
    popup.OutOfContractTable->Rows()[0]->OnFixButtonPressed();
    EXPECT_EQ(expired.Contracts, 2);
    EXPECT_FALSE(popup.Object().IsActiveSelf());

    Relaunch();
    EXPECT_EQ(Club().Squad().At(2)->InjuredMatches, 0);
    EXPECT_EQ(Club().Squad().At(18)->Contracts, 2);
}

TEST_F(ClubScreensTest, TheIneligiblePopupListsEveryPlayerAndLeavesOutAnEmptyTable) {
    OpenTeamScreen();
    PlayerCards injured;
    // Five places spread over the squad, so the table has to look past the first line.
    for (int slot : {2, 6, 10, 14, 18}) {
        Club().Squad().At(slot)->InjuredMatches = 2;
        // operator[] gives the shared pointer that the list needs, while At gives the plain
        // pointer.
        injured.push_back(Club().Squad()[slot]);
    }
    IneligiblePlayersPopup& popup = Of<IneligiblePlayersPopup>("IneligiblePopup");
    // Filled while hidden, as before a match: every row counts, and nothing closes it yet.
    popup.SetInjuredPlayers(injured);
    popup.SetOutOfContractPlayers(PlayerCards{});
    Navigation().PopupShow(&popup.Object());
    RunFrames(2);
    ASSERT_EQ(popup.InjuredTable->Rows().size(), 5u);
    EXPECT_TRUE(popup.InjuredTable->Object().IsActiveSelf());
    EXPECT_FALSE(popup.OutOfContractTable->Object().IsActiveSelf());
    // The frame's height with five rows is kept, to compare with the height for a single row
    // later.
    const float frame = Engine::UI::RectTransform::Of(*popup.Frame).Size.y;

    // Shown and filled again with the first table empty: the second one is still to come.
    popup.SetInjuredPlayers(PlayerCards{});
    EXPECT_TRUE(popup.Object().IsActiveSelf());
    popup.SetOutOfContractPlayers(PlayerCards{injured.front()});
    RunFrames(2);
    EXPECT_TRUE(popup.Object().IsActiveSelf());
    EXPECT_FALSE(popup.InjuredTable->Object().IsActiveSelf());
    // With the injured table left out and one row in the other, the frame must shrink below its
    // height with five rows.
    EXPECT_LT(Engine::UI::RectTransform::Of(*popup.Frame).Size.y, frame);
}

TEST_F(ClubScreensTest, EachIneligibleTableSendsTheUserToTheStoreTabThatSellsItsFix) {
    OpenTeamScreen();
    IneligiblePlayersPopup& popup = Of<IneligiblePlayersPopup>("IneligiblePopup");
    popup.SetInjuredPlayers(PlayerCards{});
    popup.SetOutOfContractPlayers(PlayerCards{});
    auto& store = *Engine::Scenes::FindComponent<Economy::Store>(Engine::Inactive::Include);
    using enum Economy::Store::Tab;
    // The second goes there from the store itself, which turns to its tab at once.
    for (const auto& [table, tab] :
         {std::pair{popup.InjuredTable, Medical}, std::pair{popup.OutOfContractTable, Contracts}}) {
        // The tables were filled with nobody, so the link to the store can't depend on there being
        // rows.
        table->OnAddCurrencyButtonPressed();
        // The store may take some frames to open; two more frames then let it settle on its tab.
        ASSERT_TRUE(RunUntil([&] { return store.Object().IsActiveInHierarchy(); }, 2));
        RunFrames(2);
        EXPECT_EQ(store.SelectedTab(), tab);
    }
}

TEST_F(ClubScreensTest, TrainingPaysLevelByLevelAndRefundsWhatALimitLeaves) {
    TeamManagement& screen = OpenTeamScreen();
    const auto training = Economy().GetTrainingCurrency();
    // Enough currency for all the cases together, so no purchase fails for lack of points.
    training->AwardCurrency("test", 5000);
    using Attribute = TrainingPlayerView::AttributeIndex;
    // The first three fields are the state before and the points spent, the rest what should come
    // out. In the third case, 5 points already counted and 56 new ones make 61, which pays 20 + 20
    // + 21 and lifts speed from 40 to 43 with nothing over. In the last, the step from 99 to 100
    // costs 49, so 151 of the 200 come back.
    struct Case {
        int speed, counter, points;
        int speedAfter, counterAfter, refund;
    };
    // Speed 40 costs 20 a level at 50 a level per 100; 41 costs 20; 42 costs 21.
    for (const Case& c : {Case{40, 0, 20, 41, 0, 0}, Case{40, 0, 7, 40, 7, 0},
                          Case{40, 5, 56, 43, 0, 0}, Case{99, 0, 200, 100, 0, 151}}) {
        SCOPED_TRACE(c.speed);
        PlayerCard& card = Sign(Center, 40, Rarity::Legendary);
        card.Potential = 99;
        card.Speed = c.speed;
        card.Training.Speed = c.counter;
        // Place 18 is the first line's centre, so the card appears at the screen's first place.
        // The swap goes straight to the deck, and Populate then brings the screen up to date.
        Deck::GetActiveDeck()->SwapPlayers(&card, Club().Squad().At(18));
        screen.Populate(false);
        // Turned off before on, because after the first case the toggle is already on and setting
        // it again would be no change, leaving the previous card chosen.
        screen.LinePlayerToggles[0]->SetIsOn(false);
        screen.LinePlayerToggles[0]->SetIsOn(true);
        TrainingPlayerView& view = *screen.TrainingPlayer;
        ASSERT_EQ(view.GetPlayerCard(), &card);
        view.TrainButtonClicked(0);
        ASSERT_NE(view.OpenPopup(), nullptr);
        const auto before = Balance(training);
        view.TrainingPointsClicked(c.points, true);
        EXPECT_EQ(card.Speed, c.speedAfter);
        // Points that don't reach the next level are kept on the card: 7 towards a cost of 20
        // leave speed at 40 and the counter at 7. They are not refunded.
        EXPECT_EQ(TrainingPlayerView::Counter(card, Attribute::Speed), c.counterAfter);
        EXPECT_EQ(Balance(training), before - c.points + c.refund);
        // The popup stays open for further training and closes by itself only when the skill has
        // reached 100.
        EXPECT_EQ(view.OpenPopup() == nullptr, c.speedAfter == 100);
        // The row shows the skill as it now stands, apart from the points that it still needs.
        EXPECT_EQ(TextOf(view.Training[0].AttributeValue), std::to_string(c.speedAfter));
    }
    // Training was bought in each of the four cases, yet the log holds the event a single time.
    EXPECT_EQ(std::ranges::count(Club().Tutorials().EventLog,
                                 std::string(TutorialEvents::kTrainingBought)),
              1);
}

TEST_F(ClubScreensTest, ACommonCardTrainedToSixtyIsOfferedBronzeAndBecomesIt) {
    TeamManagement& screen = OpenTeamScreen();
    PlayerCard& card = Sign(Center, 59, Rarity::Common);
    card.Potential = 75;
    Deck::GetActiveDeck()->SwapPlayers(&card, Club().Squad().At(18));
    screen.Populate(false);
    screen.LinePlayerToggles[0]->SetIsOn(true);
    TrainingPlayerView& view = *screen.TrainingPlayer;
    const auto training = Economy().GetTrainingCurrency();
    training->AwardCurrency("test", 5000);

    // Shooting weighs a quarter: four levels take the card from 59 to 60.
    view.TrainButtonClicked(4);
    const auto before = Balance(training);
    // Offers far more points than needed, so it is the rarity's limit that stops the training, not
    // a lack of points.
    view.TrainingPointsClicked(500, true);
    EXPECT_EQ(Engine::FloorToInt(card.Overall()), 60);
    EXPECT_EQ(card.Shooting, 63);
    // The four levels start at 59, 60, 61 and 62, and each costs half its value rounded down: 120
    // in all. The other 380 of the 500 points come back.
    EXPECT_EQ(Balance(training), before - (29 + 30 + 30 + 31));
    TrainingQualityLimitPopup& popup = Of<TrainingQualityLimitPopup>("QualityLimitPopup");
    ASSERT_TRUE(popup.Object().IsActiveSelf());
    // The popup shows the promotion on a card of its own. The real one keeps its rarity until the
    // upgrade is paid for.
    EXPECT_EQ(popup.UpgradedCardView()->GetPlayerCard()->RarityType(), Rarity::Bronze);
    EXPECT_EQ(card.RarityType(), Rarity::Common);

    // At the limit the row opens the popup again, not the points.
    Navigation().PopupHideAll();
    // Another skill's row is used on purpose: the limit applies to the card as a whole, not just
    // to the skill that reached it.
    view.TrainButtonClicked(0);
    EXPECT_EQ(view.OpenPopup(), nullptr);
    EXPECT_TRUE(popup.Object().IsActiveSelf());
    // The cards of the first showing are gone: the card and its promotion, once each.
    EXPECT_EQ(
        popup.Object().GetComponentsInChildren<PlayerCardView>(Engine::Inactive::Include).size(),
        2u);

    Economy().GetCashCurrency()->AwardCurrency("test", 1000);
    popup.OnUpgradeButtonPressed();
    EXPECT_EQ(card.RarityType(), Rarity::Bronze);
    // The endless contract of a common card is replaced by the number that bronze cards start
    // with, so the badge on the line changes from infinity to that number.
    EXPECT_EQ(card.Contracts,
              Manager().GetEconomyPackSettings().GetStartingContracts(Rarity::Bronze));
    EXPECT_FALSE(popup.Object().IsActiveSelf());
    EXPECT_EQ(TextOf(screen.LinePlayers[0]->ContractRemaining), std::to_string(card.Contracts));
}

TEST_F(ClubScreensTest, APromotionShownButNotBoughtEarnsNoAchievement) {
    OpenTeamScreen();
    // Asks the service again on each call, so the check sees the state at that moment and not one
    // read earlier.
    const auto gold = [] {
        return Tolvane::Social::SocialServices::PrimaryScoresService()
            ->GetAchievement("gold")
            ->IsComplete();
    };
    PlayerCard& card = Sign(Center, 80, Rarity::Silver);
    TrainingQualityLimitPopup& popup = Of<TrainingQualityLimitPopup>("QualityLimitPopup");
    popup.SetPlayer(&card);
    RunFrames(2);
    // Building the gold card for display must not count as owning one, which the next check on the
    // achievement confirms.
    EXPECT_EQ(popup.UpgradedCardView()->GetPlayerCard()->RarityType(), Rarity::Gold);
    EXPECT_FALSE(gold());
    // Showing it again leaves only the new cards.
    popup.SetPlayer(&card);
    EXPECT_EQ(
        popup.Object().GetComponentsInChildren<PlayerCardView>(Engine::Inactive::Include).size(),
        2u);
}

TEST_F(ClubScreensTest, APromotionThatDoesNotExistIsReportedAndNothingIsBought) {
    OpenTeamScreen();
    // A club's first players can be trained to the top of their rarity, but not promoted.
    PlayerCard& card = *Club().Squad().At(18);
    card.Shooting = 100;
    TrainingQualityLimitPopup& popup = Of<TrainingQualityLimitPopup>("QualityLimitPopup");
    Navigation().PopupShow(&popup.Object());
    popup.SetPlayer(&card);
    // The button is greyed, but the test then calls its handler directly: the handler has to
    // refuse by itself and leave rarity, cash and popup as they are.
    EXPECT_FALSE(popup.BuyButton->Interactable);
    const auto cash = Balance(Economy().GetCashCurrency());
    // Announced before the press, so that the error it logs is taken as expected.
    ExpectError("Problem with _upgradeInfo");
    popup.OnUpgradeButtonPressed();
    EXPECT_EQ(card.RarityType(), Rarity::Initial);
    EXPECT_EQ(Balance(Economy().GetCashCurrency()), cash);
    EXPECT_TRUE(popup.Object().IsActiveSelf());
}

TEST_F(ClubScreensTest, BuyingTheThreeAttackFormationsOfALineRaisesItsBoostByOneStep) {
    TeamManagement& screen = OpenTeamScreen();
    StrategyPopup& popup = Of<StrategyPopup>("StrategyPopup");
    // Ten units are meant to cover the formations bought below, so none is refused for lack of
    // currency.
    Economy().GetStrategyCurrency()->AwardCurrency("test", 10);
    const float boostBefore = Club().Strategy().GetLineBoost(0);

    screen.OnStrategyButtonPressed();
    // The arguments are line and type, and -1 leaves that part as it is. Here the line stays at 0
    // and type 2 is the attack.
    popup.SetSelection(-1, 2);
    EXPECT_EQ(popup.SelectedLine(), 0);
    ASSERT_TRUE(popup.OffenseContainer->IsActiveSelf());
    // Formations that the club already owns show no buy button and are skipped. The set is
    // complete when the rest have been bought.
    for (const auto& button : popup.OffensiveStrategies) {
        if (button->BuyButton->Object().IsActiveSelf()) button->OnBuyPressed();
    }
    EXPECT_TRUE(Club().Strategy().Line1.HasCompletedSet(FranchiseLineStrategy::kOffenseSet));
    // The boost rises by the strategy step once for the finished set, not once for each formation
    // bought.
    EXPECT_FLOAT_EQ(Club().Strategy().GetLineBoost(0),
                    boostBefore + Economy().GetEconomyTeamSettings().LineBoost.Strategy);
    EXPECT_TRUE(popup.HasBoughtAnything());

    // The chosen formation is what the line plays.
    popup.OffensiveStrategies[2]->OnSelectPressed();
    EXPECT_EQ(Club().Strategy().Line1.OffenseSelected, HockeyBase::FormationType::CrashNet);
    EXPECT_TRUE(popup.OffensiveStrategies[2]->SelectedHighlight->IsActiveSelf());
    // The match reads its formations from the team data, so the choice has to be there as well as
    // in the club's strategy.
    const auto team = Manager().GetTeamData();
    EXPECT_EQ(team->RegularLines[0].OffenseFormation, HockeyBase::FormationType::CrashNet);

    // Opening on line 3 keeps the type; the power play's choice is both its attack and defence.
    popup.SetSelection(2, -1);
    EXPECT_EQ(popup.SelectedType(), 2);
    EXPECT_TRUE(popup.LineToggles->Toggles()[2]->IsOn());
    // Index 4 is the power play, which comes after the four lines and has no types to choose from,
    // so those toggles are hidden.
    popup.SetSelection(4, -1);
    EXPECT_FALSE(popup.TypeToggleContainer->IsActiveSelf());
    // Noted first, to show that the power play's choice sets attack and defence together but
    // leaves pressure alone.
    const auto pressure = Club().Strategy().PowerPlay.PressureSelected;
    // Unlocked directly on the club, as only the selection is tested here and not the purchase.
    Club().Strategy().PowerPlay.Unlock(HockeyBase::FormationType::Overload);
    popup.PowerPlayStrategies[2]->OnSelectPressed();
    EXPECT_EQ(Club().Strategy().PowerPlay.OffenseSelected, HockeyBase::FormationType::Overload);
    EXPECT_EQ(Club().Strategy().PowerPlay.DefenseSelected, HockeyBase::FormationType::Overload);
    EXPECT_EQ(Club().Strategy().PowerPlay.PressureSelected, pressure);

    Relaunch();
    EXPECT_EQ(Club().Strategy().Line1.OffenseSelected, HockeyBase::FormationType::CrashNet);
    EXPECT_TRUE(Club().Strategy().Line1.HasCompletedSet(FranchiseLineStrategy::kOffenseSet));
}

TEST_F(ClubScreensTest, TheTutorialLogNotesABoughtFormationAndTrainingOnceItIsDue) {
    TeamManagement& screen = OpenTeamScreen();
    auto& log = Club().Tutorials();
    screen.EvaluateStrategyTutorial();
    EXPECT_FALSE(log.HasEventFired(TutorialEvents::kStrategyIntroReady));
    // Unlocks the formation behind the popup's back. The next evaluation has to notice it from the
    // club's state, and then logs all three strategy events in one go.
    Club().Strategy().Line2.Unlock(HockeyBase::FormationType::Zone);
    screen.EvaluateStrategyTutorial();
    for (const char* event :
         {TutorialEvents::kStrategyItemBought, TutorialEvents::kStrategyIntroReady,
          TutorialEvents::kStrategyIntroSeen})
        EXPECT_TRUE(log.HasEventFired(event)) << event;

    // Training is offered once the user has pressed play and trained before.
    screen.EvaluateTrainingTutorial();
    EXPECT_FALSE(log.HasEventFired(TutorialEvents::kTrainingReady));
    log.AddEvent(TutorialEvents::kPlayPressed);
    log.AddEvent(TutorialEvents::kTrainingBought);
    screen.EvaluateTrainingTutorial();
    EXPECT_TRUE(log.HasEventFired(TutorialEvents::kTrainingReady));
}

TEST_F(ClubScreensTest, StrategyQueriesCountItemsOfEveryGroup) {
    OpenTeamScreen();
    StrategyPopup& popup = Of<StrategyPopup>("StrategyPopup");
    const auto strategy = Economy().GetStrategyCurrency();
    strategy->DeductCurrency("test", Balance(strategy));
    // Nothing can always be bought, even with an empty balance; one item can't.
    EXPECT_TRUE(popup.CanBuyQuantity(0));
    EXPECT_FALSE(popup.CanBuyQuantity(1));
    strategy->AwardCurrency("test", 2);
    // Two units pay for two items but not three, so the query adds up the prices of the cheapest
    // items.
    EXPECT_TRUE(popup.CanBuyQuantity(2));
    EXPECT_FALSE(popup.CanBuyQuantity(3));
    // Needs one item more than asked: with two items listed, two is too many.
    popup.EconomyLine1.resize(1);
    popup.EconomyLine2.resize(1);
    for (auto* lookups : {&popup.EconomyLine3, &popup.EconomyLine4, &popup.EconomyPowerPlay,
                          &popup.EconomyPenaltyKill})
        lookups->clear();
    // The balance still covers two items, as shown above. The refusal can therefore only come from
    // how few items are listed.
    EXPECT_FALSE(popup.CanBuyQuantity(2));
}

TEST_F(ClubScreensTest, TheIdentityFollowsTheNameUntilTheUserTypesAnAbbreviation) {
    // Counts characters, not bytes: the first letter takes two bytes in UTF-8 and still counts as
    // one. A text shorter than the count is returned whole, as the next check shows.
    EXPECT_EQ(FirstCharactersUpper("östra", 3), "ÖST");
    EXPECT_EQ(FirstCharactersUpper("ab", 3), "AB");
    EXPECT_EQ(ForceUpperCase(U'ж'), U'Ж');

    OpenTeamScreen();
    Menu("TeamScreen").SetActive(false);
    // The default names' abbreviations need not be their first letters.
    Club().TeamInfo().Abbreviation = "ZZB";
    // The abbreviation was changed while this menu had yet to open, so the menu takes it up as the
    // club's own on opening.
    Menu("TeamIdentity").SetActive(true);
    RunFrames(1);
    EditTeamInfo& identity = Of<EditTeamInfo>("TeamIdentity");
    ASSERT_TRUE(Club().TeamInfo().TeamName.has_value());
    const std::string original = "ZZB";
    // Types a name, lets the screen react over two frames, and returns the abbreviation that
    // results. The calls build on each other, so their order matters.
    auto name = [&](const char* typed) {
        identity.TeamName->SetValue(typed);
        RunFrames(2);
        return identity.CurrentShortName();
    };

    // A default abbreviation that is not the name's first letters stays through name edits...
    ASSERT_FALSE(identity.UsesAutoShortName());
    EXPECT_EQ(name("Kestrel Bay"), original);
    // ...until a name begins with it; then it follows.
    EXPECT_EQ(name("Zzbrook"), original);
    // The first three letters of "Zzbrook" in capitals are ZZB, the same as the current
    // abbreviation. From that match on, each new name replaces it.
    EXPECT_TRUE(identity.UsesAutoShortName());
    EXPECT_EQ(name("Kestrel Bay"), "KES");
    // A name of two letters gives an abbreviation of two; nothing is added to fill it up.
    EXPECT_EQ(name("Ko"), "KO");
    // An abbreviation of the user's own is kept.
    identity.ShortName->SetValue("KBY");
    EXPECT_EQ(name("Kestrel Bay"), "KBY");
    EXPECT_FALSE(identity.UsesAutoShortName());

    // The third region and the fifth colour; after the relaunch they must read back as Europe and
    // index 4.
    identity.RegionSelection->Toggles()[2]->SetIsOn(true);
    identity.PrimaryColourSelection->Toggles()[4]->SetIsOn(true);
    EXPECT_TRUE(identity.IsDirty());
    // Leaving by the back button logs the club as created, and what was typed has to survive the
    // relaunch that follows.
    identity.OnBackPressed();
    EXPECT_TRUE(Club().Tutorials().HasEventFired(TutorialEvents::kFranchiseCreated));

    Relaunch();
    const FranchiseTeamInfo& info = Club().TeamInfo();
    EXPECT_EQ(info.TeamName, "Kestrel Bay");
    EXPECT_EQ(info.Abbreviation, "KBY");
    EXPECT_EQ(info.HomeRegion, FranchiseTeamInfo::Region::Europe);
    EXPECT_EQ(info.PrimaryColourIndex, 4);
    EXPECT_EQ(Manager().GetTeamData()->DisplayName(), "Kestrel Bay");
}

TEST_F(ClubScreensTest, ARenameStoresTheInitialWithAFullStopOnce) {
    TeamManagement& screen = OpenTeamScreen();
    screen.LinePlayerToggles[0]->SetIsOn(true);
    PlayerCard& card = *screen.SelectedPlayer();
    RenamePlayerPopup& popup = Of<RenamePlayerPopup>("RenamePopup");
    for (const auto& [initial, surname, stored] :
         {std::tuple{"J", "Aalto", "J."}, std::tuple{"", "Berg", ""}}) {
        screen.OnRenamePlayerClicked();
        ASSERT_TRUE(popup.Object().IsActiveSelf());
        // Rename starts greyed at each opening, also the second time round, when the fields were
        // used before.
        EXPECT_FALSE(popup.RenameButton->Interactable);
        // Builds the initial in capitals. For an empty one, a space is converted as a stand-by and
        // then cut to length 0, so the field gets an empty text.
        popup.Initial->SetValue(
            std::string(1, static_cast<char>(std::toupper(*initial ? *initial : ' ')))
                .substr(0, *initial ? 1 : 0));
        popup.Surname->SetValue(surname);
        popup.OnRenameClicked();
        // A full stop follows a given initial, "J" becoming "J."; an empty one stays empty and
        // doesn't turn into a lone stop.
        EXPECT_EQ(card.FirstName, stored);
        EXPECT_EQ(card.LastName, surname);
        EXPECT_FALSE(popup.Object().IsActiveSelf());
    }
    EXPECT_EQ(TextOf(screen.LinePlayers[0]->PlayerName.front()), card.FullName());
    Relaunch();
    // The second rename is the last one stored. The chosen card was the first line's centre, squad
    // place 18.
    EXPECT_EQ(Club().Squad().At(18)->LastName, "Berg");
}

TEST_F(ClubScreensTest, CancellingARenameLeavesTheNameAndThePucks) {
    TeamManagement& screen = OpenTeamScreen();
    screen.LinePlayerToggles[0]->SetIsOn(true);
    PlayerCard& card = *screen.SelectedPlayer();
    const std::string surname = card.LastName;
    RenamePlayerPopup& popup = Of<RenamePlayerPopup>("RenamePopup");
    const auto pucks = Economy().GetPucksCurrency();
    const std::int64_t before = Balance(pucks);
    // Found by its path in the popup, so that the link from the button to its handler is tested
    // along with the handler.
    Engine::UI::Button& cancel =
        *popup.Object().Find("Frame/Buttons/Cancel")->GetComponent<Engine::UI::Button>();
    // Once by the handler itself, once by the popup's own button.
    for (const auto& leave : std::initializer_list<std::function<void()>>{
             [&] { popup.OnCloseClicked(); }, [&] { cancel.OnClick(); }}) {
        screen.OnRenamePlayerClicked();
        RunFrames(2);
        ASSERT_TRUE(popup.Object().IsActiveSelf());
        popup.Surname->SetValue("Quist");
        // The new name must be acceptable at this point; otherwise the unchanged card would only
        // show that the name was refused.
        ASSERT_TRUE(popup.RenameButton->Interactable);
        leave();
        RunFrames(2);
        EXPECT_FALSE(popup.Object().IsActiveInHierarchy());
        EXPECT_EQ(card.LastName, surname);
        EXPECT_EQ(Balance(pucks), before);
        // A press that reaches the popup after it closed renames nobody.
        popup.OnRenameClicked();
        // The popup is closed but its field still holds a new surname, so the handler itself must
        // check that it is open before it charges pucks or renames.
        EXPECT_EQ(card.LastName, surname);
        EXPECT_EQ(Balance(pucks), before);
    }
}

/// The team screen before a league match, where continue plays it.
class TeamScreenInLeagueTest : public Testing::CareerTest {
protected:
    // Draws a player for the position from the search data and makes a bronze card with 2
    // contracts. Setting all attributes to one value makes that value the overall, whatever the
    // position's weights. The collection shares ownership of the card, which keeps the returned
    // reference valid while the card is in the club.
    static PlayerCard& Sign(HockeyBase::PlayerPosition position, int overall) {
        FranchiseTeamManager& manager = *FranchiseTeamManager::Instance();
        const auto card = PlayerSearch(*manager.SearchData)
                              .GetRandomResultForPosition(position)
                              ->CreateCard(Rarity::Bronze, 2, manager.TeamSource.get());
        HockeyConstants::AttributeValues attributes;
        attributes.fill(overall);
        HockeyBase::SetAttributes(*card, attributes);
        // Gives the card a shirt number through the deck before it joins the collection, so that
        // it doesn't bring one that is already worn.
        card->ShirtNumber = manager.GetDeck().AssignShirtNumber(card->ShirtNumber);
        manager.GetFranchise().Cards().push_back(card);
        return *card;
    }
    // Each call also shows the screen, so calling it after the screen was hidden counts as a new
    // visit and runs its opening steps again.
    static TeamManagement& Screen() {
        Engine::SceneObject& screen = *FindObject("Menus")->Find("TeamScreen");
        screen.SetActive(true);
        return *screen.GetComponent<TeamManagement>();
    }
};

TEST_F(TeamScreenInLeagueTest, ContinueStartsTheMatchAndNotesTheFirstPressOnce) {
    Franchise& club = FranchiseTeamManager::Instance()->GetFranchise();
    // Continue is there only on the road into a match.
    EXPECT_FALSE(Screen().ContinueButton->Object().IsActiveSelf());
    // Hidden so that the next Screen() is a fresh opening. The continue button is decided then,
    // from whether the way into a match has begun.
    Screen().Object().SetActive(false);
    Engine::Scenes::FindComponent<MenuNavigation>()->BeginPreMatchFlow();
    EXPECT_TRUE(Screen().ContinueButton->Object().IsActiveSelf());
    // An empty place in a line holds the match up, and says so.
    const auto centre = club.Squad()[18];
    club.Squad()[18] = nullptr;
    TeamManagement& screen = Screen();
    screen.OnContinueButtonPressed();
    EXPECT_EQ(screen.ContinueMessage->Term(), "Roster/EmptySlot");
    EXPECT_FALSE(club.Tutorials().HasEventFired(TutorialEvents::kPlayPressed));
    club.Squad()[18] = centre;

    Screen().OnContinueButtonPressed();
    // The match is in another scene, so its arrival is waited for, up to 10 seconds.
    EXPECT_TRUE(RunUntil([] { return Engine::Scenes::FindComponent<HockeyBase::Match>(); }, 10));
    // Continue was pressed twice, but the press held up by the empty place logged nothing, so one
    // entry is expected.
    const auto& log = club.Tutorials().EventLog;
    EXPECT_EQ(std::ranges::count(log, std::string(TutorialEvents::kPlayPressed)), 1);
}

TEST_F(TeamScreenInLeagueTest, NewCardsOpenTheSquadTabAndAreSeenOnceTheScreenCloses) {
    Franchise& club = FranchiseTeamManager::Instance()->GetFranchise();
    club.Tutorials().AddEvent(TutorialEvents::kSwappedPlayers);
    for (int i = 0; i < 12; ++i) Sign(Center, 61);
    // A single card marked as just added is enough to change which tab the screen opens on.
    Sign(Goalie, 70).JustAdded = true;
    TeamManagement& screen = Screen();
    // The whole collection is shown with the panel open, so the new card is in view whatever its
    // position; here it is a goalie.
    EXPECT_TRUE(screen.CollectionTabToggle->IsOn());
    EXPECT_EQ(screen.SelectedFilter(), TeamManagement::PlayerFilter::All);
    EXPECT_TRUE(screen.IsExtensionOpen());
    RunFrames(3);

    // Leaving marks them seen: the next visit stays where it was.
    screen.Object().SetActive(false);
    // The mark is cleared when the screen is hidden, not when it opens, so the cards count as new
    // during the whole visit.
    EXPECT_FALSE(club.HasNewPlayers());
}

TEST_F(TeamScreenInLeagueTest, TheActiveStepRunsBeforeNewCardsAndAnObjectiveOpenThePanel) {
    // The onboarding asks for a line's player, which closes the panel on the training page.
    Franchise& club = FranchiseTeamManager::Instance()->GetFranchise();
    // These events bring the onboarding to the step that wants a line's player chosen.
    for (const char* event : {"welcomePack", "firstMatch", TutorialEvents::kSwappedPlayers})
        club.Tutorials().AddEvent(event);
    Sign(Center, 70).JustAdded = true;
    Engine::SceneObject& object = *FindObject("Menus")->Find("TeamScreen");
    // The panel is forced open while the screen is still hidden. The object is looked up by hand
    // because Screen() would have shown it already.
    object.GetComponent<TeamManagement>()->ForceSlideAnimatorOpen();
    TeamManagement& screen = Screen();
    // Without an active step there would be nothing to compete with the new cards, and the checks
    // below would pass for the wrong reason.
    ASSERT_TRUE(screen.Tutorials.GetActiveTutorial());
    EXPECT_TRUE(screen.CollectionTabToggle->IsOn());
    // Had the step run last, training would be the open tab and the panel closed. The collection
    // being on shows that the new cards had the final say.
    EXPECT_FALSE(screen.TrainingTabToggle->IsOn());
    EXPECT_TRUE(screen.IsExtensionOpen());
}

TEST_F(TeamScreenInLeagueTest, AfterAWinTheCardsShowTheirRecordAndAnInjuryHoldsUpTheNextMatch) {
    Screen().OnContinueButtonPressed();
    // A match object alone isn't enough: the loading screen must be gone too before the statistics
    // are touched.
    ASSERT_TRUE(RunUntil(
        [] {
            return Engine::Scenes::FindComponent<HockeyBase::Match>() &&
                   !FindObject("LoadingScreen");
        },
        10));
    // Three goals by the first line's centre.
    HockeyBase::Match& match = *Engine::Scenes::FindComponent<HockeyBase::Match>();
    // Index 0 is the user's team, and goals written here count for the current period.
    auto& period = match.GetMatchStats()->CurrentPeriodTeamStats()[0];
    for (int goal = 0; goal < 3; ++goal) {
        // Each goal refers to its shot by index, so the two lists are filled in step. This relies
        // on the shot list being empty at the start; an earlier shot would shift the goals to the
        // wrong one.
        period.ShotStats.push_back(
            {.ScoringPlayer = match.HumanTeam()->players.at(FranchiseSquad::kCenterStart)});
        period.GoalStats.push_back({.ShotStatIndex = goal});
    }
    // The score of 3 to 0 agrees with the three goals entered, and nothing conceded is what earns
    // the shutout.
    ASSERT_TRUE(Finish(match, 3, 0));
    ASSERT_TRUE(RunUntil([] { return FindObject("Menus") != nullptr; }, 10));

    // All but the reserve goalie played, won and kept a clean sheet.
    const FranchiseSquad& squad = FranchiseTeamManager::Instance()->GetFranchise().Squad();
    for (int slot = 0; slot < std::ssize(squad); ++slot) {
        SCOPED_TRACE(slot);
        const PlayerCard& card = *squad.At(slot);
        const int credited = slot == FranchiseSquad::kReserveGoalie ? 0 : 1;
        // Tying the three fields compares them together: 1, 1, 1 for those credited and 0, 0, 0
        // for the reserve goalie.
        EXPECT_EQ(std::tie(card.Played, card.Wins, card.Shutouts),
                  std::tuple(credited, credited, credited));
    }
    TeamManagement& screen = Screen();
    RunFrames(2);
    ASSERT_EQ(screen.LinePlayers[0]->GetPlayerCard(), squad.At(FranchiseSquad::kCenterStart));
    EXPECT_EQ(screen.LinePlayers[0]->Played->Value(), "1");
    EXPECT_EQ(screen.LinePlayers[0]->Goals->Value(), "3");
    // The left wing of the same line scored nothing, so the goals went to the centre alone and not
    // to the line.
    EXPECT_EQ(screen.LinePlayers[1]->Goals->Value(), "0");

    // One match of injury is enough to stop the next match.
    FranchiseTeamManager::Instance()->GetFranchise().Squad().At(3)->InjuredMatches = 1;
    screen.OnContinueButtonPressed();
    ASSERT_NE(FindObject("Menus"), nullptr);
    auto& popup =
        *FindObject("Menus")->Find("IneligiblePopup")->GetComponent<IneligiblePlayersPopup>();
    ASSERT_TRUE(popup.Object().IsActiveSelf());
    EXPECT_GT(popup.InjuredTable->Rows().size(), 0u);
    // The popup has to replace the match, not just appear on the way into it.
    EXPECT_EQ(Engine::Scenes::FindComponent<HockeyBase::Match>(), nullptr);
}

TEST_F(ClubScreensTest, APackAwardedAsAMessageClosesGoesToTheClubAsItStands) {
    Franchise& club = Club();
    // The tier and the name are changed in memory without a save. If awarding the pack loaded the
    // club again, both would fall back to their stored values.
    club.Data->Tier = 2;
    const std::string name = "Unsaved Name";
    club.Data->TeamInfo.TeamName = name;
    Shell::GenericErrorPopup& popup = *Navigation().GenericErrorPopup;
    // Only the club is looked at here, not the pack's screen.
    popup.PackOpening = nullptr;
    popup.SetAwardPackOnClose(Pack::PackType::Bronze);
    popup.ShowKind(Shell::GenericErrorPopup::Kind::PurchaseSuccessful);
    RunFrames(2);
    ASSERT_TRUE(popup.Object().IsActiveSelf());
    // Hiding the popup is what sets off the award, and the frames after it let the pack reach the
    // club.
    popup.Object().SetActive(false);
    RunFrames(2);
    // Compares addresses: the club must be the same object as before, not an equal one loaded in
    // its place.
    EXPECT_EQ(&Club(), &club);
    EXPECT_EQ(FranchiseTeamManager::UserTier(), 2);
    EXPECT_EQ(Club().Data->TeamInfo.TeamName, name);
}

}  // namespace
