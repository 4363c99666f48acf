/*
 * Drives the pack opening screen from a wrapped pack through tearing and revealing to the finished
 * state, and then closes it. Opening a pack gives its cards to the club at once, while the screen
 * shows them later, so the tests compare what is owned with what is visible. Some go through
 * OpenPack, which draws and applies a pack, and others hand a pack of known cards to SetPack. The
 * rest cover swipes, line-ups, the rocking of cards, translated names and the balances in the top
 * bar.
 */
#include <gmock/gmock.h>

#include "economy/packs/pack_opening.h"

#include <cmath>
#include <set>

#include "club/cards/player_card.h"
#include "club/economy_controller.h"
#include "competitions/tournament_runner.h"
#include "economy/store/currency_overlay.h"
#include "economy/store/currency_received_popup.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "fixtures/front_end_test.h"
#include "online_competitions/mode/online_mode.h"
#include "players/player_rating.h"

using Online::Metrics;

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineMode;

using Championship::TournamentRunner;

using Economy::CardSineWobble;
using Economy::Pack;
using Economy::PackOpening;
using Economy::TearStrip;

using Club::Card;
using Club::PlayerCard;

namespace {

using State = PackOpening::State;
using CurrencyPair = Tolvane::Economy::Currency::CurrencyPair;

class PackOpeningTest : public Testing::FrontEndTest {
protected:
    // The screen is inactive while no pack is open, so the search has to include inactive objects.
    PackOpeningTest()
        : screen(*Engine::Scenes::FindComponent<PackOpening>(Engine::Inactive::Include)) {}

    // Bound to the scene loaded when the test began, so the tests that relaunch the game do not
    // use it afterwards.
    PackOpening& screen;

    /// Opens a pack, all the way, and makes its first player better than anyone in the club.
    PlayerCard& OpenPackWithAStar() {
        screen.OpenPack(Pack::PackType::Bronze, 0, Metrics::PackSource::Bought);
        PlayerCard* star = nullptr;
        for (const auto& card : screen.ShownPack()->Cards) {
            if (auto* player = dynamic_cast<PlayerCard*>(card.get()); player && !star)
                star = player;
        }
        // Throws because the ASSERT macros of GoogleTest cannot be used in a function that returns
        // a value.
        if (!star) throw std::runtime_error("a Bronze pack without a player");
        HockeyBase::HockeyConstants::AttributeValues attributes;
        // Raised after the pack was opened and before it is torn. The card already belongs to the
        // club by then, so the line-ups later judge it by these values.
        attributes.fill(99);
        HockeyBase::SetAttributes(*star, attributes);
        screen.TearCardPack();
        if (!RunUntil([&] { return screen.CurrentState() == State::Finished; }, 6))
            throw std::runtime_error("the pack never finished opening");
        return *star;
    }
    // Null when there is no online competition or it is of another kind, so callers test it before
    // use.
    static std::shared_ptr<OnlineMode> Online() {
        return std::dynamic_pointer_cast<OnlineMode>(TournamentRunner::Instance()->GetOnline());
    }
    // Compares addresses, not ids, so it must be given the very card that the deck holds. After a
    // relaunch the card has to be looked up again first.
    static bool InSquad(Club::Deck& deck, const PlayerCard& card) {
        for (int slot = 0; slot < 22; ++slot) {
            if (deck.Squad().At(slot) == &card) return true;
        }
        return false;
    }
};

TEST_F(PackOpeningTest, AnOpenedPackIsTheUsersBeforeItIsShown) {
    const auto before = Club().Cards().size();
    screen.OpenPack(Pack::PackType::Bronze, 0, Metrics::PackSource::Bought);
    ASSERT_TRUE(screen.Object().IsActiveSelf());
    const auto& pack = *screen.ShownPack();
    // Currency cards are paid into balances and never join the collection, so only players are
    // counted.
    const auto players = std::ranges::count_if(
        pack.Cards, [](const auto& card) { return card->Type() == Card::CardType::Player; });
    EXPECT_EQ(Club().Cards().size(), before + players);

    // A game killed now keeps the cards, once.
    Relaunch();
    EXPECT_EQ(Club().Cards().size(), before + players);
}

TEST_F(PackOpeningTest, APackWithoutARowStaysShutAndItsCurrenciesWaitForTheNextClose) {
    const auto cash = Club::EconomyController::Instance()->GetCashCurrency();
    // One past the last tier has no row, so no pack can be drawn. The 75 cash handed over with it
    // must not be lost, and is kept until a later pack is closed.
    screen.OpenPack(Pack::PackType::Gold, HockeyBase::HockeyConstants::kNumberOfTiers,
                    Metrics::PackSource::Online, std::vector{CurrencyPair{cash, 75}});
    EXPECT_FALSE(screen.Object().IsActiveSelf());
    EXPECT_FALSE(screen.ShownPack());

    const auto& received = *screen.ReceivedPopup;
    screen.OpenPack(Pack::PackType::Bronze, 0, Metrics::PackSource::Bought);
    screen.TearCardPack();
    ASSERT_TRUE(RunUntil([&] { return screen.CurrentState() == State::Finished; }, 6));
    // The waiting currency is still held back when all cards are shown, and appears once the
    // screen is closed.
    EXPECT_FALSE(received.Object().IsActiveSelf());
    screen.ButtonPressed();
    EXPECT_TRUE(received.Object().IsActiveSelf());
    EXPECT_EQ(received.CurrencyAmount->Value(), "x75");
}

TEST_F(PackOpeningTest, ASwipeOfThreeHundredPixelsEitherWayTears) {
    screen.OpenPack(Pack::PackType::Club, 0, Metrics::PackSource::Other);
    auto& strip = *screen.Object().GetComponentInChildren<TearStrip>();
    // The two drags go opposite ways, so distances must be added without their sign: 150 and 149
    // make 299, where a signed sum would be 1. The vertical 40 must not count either, as the full
    // lengths would come to about 309 and tear the pack early.
    for (const float dx : {150.0f, -149.0f}) strip.OnDrag({.Delta = {dx, 40}, .IsDragging = true});
    EXPECT_EQ(screen.CurrentState(), State::Wrapped);
    // One pixel more makes exactly 300, which is enough.
    strip.OnDrag({.Delta = {-1, 0}, .IsDragging = true});
    EXPECT_EQ(screen.CurrentState(), State::Tearing);
    // Once the tear has begun, a further swipe must not change the state.
    strip.OnDrag({.Delta = {500, 0}, .IsDragging = true});
    EXPECT_EQ(screen.CurrentState(), State::Tearing);
}

TEST_F(PackOpeningTest, TheClubsFirstClubPackSaysWhatSuchPacksAreFor) {
    const auto& intro = screen.ClubPackIntroPopup;
    screen.OpenPack(Pack::PackType::Bronze, 0, Metrics::PackSource::Bought);
    EXPECT_FALSE(intro->IsActiveSelf());
    // The Bronze pack above must not use up the introduction, so the first Club pack still shows
    // it and the second does not.
    for (const bool first : {true, false}) {
        screen.Object().SetActive(false);
        screen.OpenPack(Pack::PackType::Club, 0, Metrics::PackSource::Other);
        EXPECT_EQ(intro->IsActiveSelf(), first);
    }
}

TEST_F(PackOpeningTest, CardsTurnAQuarterSecondApartAndATapCloses) {
    screen.OpenPack(Pack::PackType::Bronze, 0, Metrics::PackSource::Bought);
    bool closed = false;
    screen.PackOpeningCompleteEvent.Add(nullptr, [&] { closed = true; });
    // On a wrapped pack the button does the work of the swipe. The same button closes the screen
    // at the end.
    screen.ButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return screen.CurrentState() == State::RevealingCards; }, 3));

    // Each card's face shows as it turns on its edge.
    std::vector<float> turned(screen.Cards().size(), -1);
    ASSERT_TRUE(RunUntil(
        [&] {
            for (std::size_t i = 0; i < turned.size(); ++i) {
                if (turned[i] < 0 && screen.Cards()[i]->Object().Find("./Face")->IsActiveSelf())
                    turned[i] = screen.StateTime();
            }
            return screen.CurrentState() == State::Finished;
        },
        5));
    // The tolerance allows for a turn being noticed on a frame, not at its exact moment.
    for (std::size_t i = 1; i < turned.size(); ++i)
        EXPECT_NEAR(turned[i] - turned[i - 1], 0.25f, 0.02f);

    screen.ButtonPressed();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(screen.Object().IsActiveSelf());
}

TEST_F(PackOpeningTest, WithoutRarityStatesTheCardsPlayNoFlourish) {
    // Cleared before the pack opens, so the whole reveal has to cope with an empty list.
    screen.CardRarityStateName.clear();
    screen.OpenPack(Pack::PackType::Free, 0, Metrics::PackSource::Other);
    screen.TearCardPack();
    // Four seconds on, the screen is still revealing.
    RunSeconds(4);
    EXPECT_EQ(screen.CurrentState(), State::RevealingCards);
}

TEST_F(PackOpeningTest, AddToSquadPutsABetterPlayerInTheClubAndTheOnlineLineUp) {
    // Before the online league is started, only the club's line-up changes.
    ASSERT_FALSE(Online() && Online()->HasUserDeckBeenCreated());
    PlayerCard& first = OpenPackWithAStar();
    screen.AddPlayersButtonPressed();
    EXPECT_TRUE(InSquad(Manager().GetDeck(), first));
    EXPECT_FALSE(screen.Object().IsActiveSelf());

    // Once it has made a line-up of its own, that line-up is offered the player too.
    TournamentRunner::Instance()->OnStartOnlineClicked();
    ASSERT_TRUE(Online() && Online()->GetDeck());
    ASSERT_TRUE(Online()->HasUserDeckBeenCreated());
    PlayerCard& second = OpenPackWithAStar();
    // Checked before the button is pressed, so that the player's place in the online line-up can
    // be put down to the button.
    ASSERT_FALSE(InSquad(*Online()->GetDeck(), second));
    screen.AddPlayersButtonPressed();
    EXPECT_TRUE(InSquad(Manager().GetDeck(), second));
    EXPECT_TRUE(InSquad(*Online()->GetDeck(), second));

    // Both line-ups were saved.
    const int id = second.ModifiedPlayerId();
    Relaunch();
    const auto holds = [id](Club::Deck& deck) {
        const PlayerCard* card = deck.FindPlayerByModifiedId(id);
        return card && InSquad(deck, *card);
    };
    EXPECT_TRUE(holds(Manager().GetDeck()));
    ASSERT_TRUE(Online() && Online()->HasUserDeckBeenCreated());
    EXPECT_TRUE(holds(*Online()->GetDeck()));
}

TEST_F(PackOpeningTest, TheOpenedCardsRockBySinesOfTheirFrames) {
    screen.OpenPack(Pack::PackType::Bronze, 0, Metrics::PackSource::Bought);
    for (const auto& card : screen.Cards())
        EXPECT_TRUE(card->Object().GetComponent<CardSineWobble>()) << card->Object().Name();

    // Per frame, not per second, and in degrees.
    auto& wobble = Engine::SceneObject::Create("Wobble").AddComponent<CardSineWobble>();
    constexpr int kFrames = 40;
    RunFrames(kFrames);
    const float n = kFrames;
    // After 40 frames each angle is the sine of 40 times the speed, multiplied by the amplitude.
    // If the wobble counted seconds, the result would depend on the length of a frame.
    const auto expected = Engine::FromEuler(std::sin(n * wobble.SpeedX) * wobble.AmplitudeX,
                                            std::sin(n * wobble.SpeedY) * wobble.AmplitudeY, 0);
    EXPECT_LT(Engine::Angle(wobble.Object().LocalRotation(), expected), 0.01f);
}

}  // namespace

TEST_F(PackOpeningTest, ACurrencyCardNamesOneOfItInTheSingular) {
    using Club::CurrencyCard;
    using enum CurrencyCard::CurrencyType;
    auto pack = std::make_shared<Pack>();
    for (const auto& [currency, amount] : {std::pair{Contracts, 1}, std::pair{Contracts, 3},
                                           std::pair{Pucks, 1}, std::pair{Cash, 1}})
        pack->Cards.push_back(
            std::make_shared<CurrencyCard>(Card::Rarity::Common, currency, amount));
    // The pack is only shown, not applied, so the club's balances stay as they were.
    screen.SetPack(pack);
    // Reads the labels anew at each call, so the second check sees whether cards already on show
    // follow a change of language.
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const auto& card : screen.Cards())
            shown.push_back(card->CardAmount->Value() + " " + card->CardText->Value());
        return shown;
    };
    EXPECT_THAT(names(), testing::ElementsAre("1 Contract", "3 Contracts", "1 Puck", "1 Cash"));
    {
        // The language is shared by the whole program, so the destructor puts English back however
        // the block is left. Otherwise later tests would run in German.
        const struct German {
            German() { Engine::Localization::SetLanguage("de"); }
            ~German() { Engine::Localization::SetLanguage("en"); }
        } german;
        EXPECT_THAT(names(), testing::ElementsAre("1 Vertrag", "3 Verträge", "1 Puck", "1 Geld"));
    }
}

TEST_F(PackOpeningTest, TheTopBarCountsAPacksCurrenciesAsTheirCardsTurn) {
    using Club::CurrencyCard;
    using enum CurrencyCard::CurrencyType;
    const auto& bar = *Engine::Scenes::FindComponent<Economy::CurrencyOverlay>();
    const auto cash = Club::EconomyController::Instance()->GetCashCurrency();
    const auto pucks = Club::EconomyController::Instance()->GetPucksCurrency();
    // Read before the pack is applied, since the expected balances are built up from here.
    const int64_t cashBefore = cash->Balance(), pucksBefore = pucks->Balance();
    auto pack = std::make_shared<Pack>();
    for (const auto& [currency, amount] :
         {std::pair{Cash, 80}, std::pair{Pucks, 5}, std::pair{Cash, 40}})
        pack->Cards.push_back(
            std::make_shared<CurrencyCard>(Card::Rarity::Common, currency, amount));
    pack->Pucks = 7;  // given with the pack, on no card of its own
    // Applying raises the real balances at once. The shown ones must lag behind until the cards
    // turn.
    pack->Apply();
    screen.SetPack(pack);
    screen.Object().SetActive(true);

    // Every reader of the shown balance agrees, and the bar shows it from the next frame on: the
    // closed pack, each card as it turns, and the pack's own pucks once all are shown.
    const auto balances = [](int64_t first, int64_t second) {
        return Engine::FormatNumber(static_cast<double>(first), "N0") + " " +
               Engine::FormatNumber(static_cast<double>(second), "N0");
    };
    // Collects the distinct pairs of balances, so that their number tells how many steps the user
    // saw.
    std::set<std::string> seen;
    std::string lastFrame;
    // Works out what should be shown on this frame by adding the amount of every card whose back
    // is hidden, and compares it with the shown balances. It must run once per frame, because the
    // bar is checked against the frame before.
    const auto agrees = [&] {
        int64_t expectedCash = cashBefore, expectedPucks = pucksBefore;
        for (const auto& card : screen.Cards()) {
            if (card->Back->IsActiveSelf()) continue;
            const auto& money = dynamic_cast<const CurrencyCard&>(*card->Shown);
            (money.Currency == Cash ? expectedCash : expectedPucks) += money.Amount;
        }
        // These pucks belong to no card, so they count once the last card has been shown.
        if (screen.CurrentState() == State::Finished) expectedPucks += pack->Pucks;
        const std::string expected = balances(expectedCash, expectedPucks);
        EXPECT_EQ(balances(cash->DisplayBalance(), pucks->DisplayBalance()), expected);
        // The bar is one frame behind the balances, and on the first call there is no earlier
        // frame to compare with.
        if (!lastFrame.empty())
            EXPECT_EQ(bar.CashTotal->Value() + " " + bar.PuckTotal->Value(), lastFrame);
        lastFrame = expected;
        seen.insert(expected);
    };
    RunFrames();
    agrees();
    screen.TearCardPack();
    ASSERT_TRUE(RunUntil(
        [&] {
            agrees();
            return screen.CurrentState() == State::Finished;
        },
        6));
    RunFrames();
    agrees();
    // The steps are the closed pack, 80 cash, 5 pucks, 40 cash and the pack's own 7 pucks. Fewer
    // would mean that two of them were shown at once.
    EXPECT_EQ(seen.size(), 5);
    // With everything shown, nothing may be held back from the displayed balance any longer.
    EXPECT_EQ(cash->DisplayBalance(), cash->Balance());
    EXPECT_EQ(pucks->DisplayBalance(), pucks->Balance());
}
