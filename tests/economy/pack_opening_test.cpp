#include <gmock/gmock.h>

#include "economy/packs/pack_opening.h"
#include "engine/scene/scenes.h"
#include "fixtures/front_end_test.h"

using Online::Metrics;

using Economy::Pack;
using Economy::PackOpening;
using Economy::TearStrip;

using Club::Card;

namespace {

using State = PackOpening::State;

class PackOpeningTest : public Testing::FrontEndTest {
protected:
    PackOpeningTest()
        : screen(*Engine::Scenes::FindComponent<PackOpening>(Engine::Inactive::Include)) {}

    PackOpening& screen;
};

TEST_F(PackOpeningTest, AnOpenedPackIsTheUsersBeforeItIsShown) {
    const auto before = Club().Cards().size();
    screen.OpenPack(Pack::PackType::Bronze, 0, Metrics::PackSource::Bought);
    ASSERT_TRUE(screen.Object().IsActiveSelf());
    const auto& pack = *screen.ShownPack();
    const auto players = std::ranges::count_if(
        pack.Cards, [](const auto& card) { return card->Type() == Card::CardType::Player; });
    EXPECT_EQ(Club().Cards().size(), before + players);

    // A game killed now keeps the cards, once.
    Relaunch();
    EXPECT_EQ(Club().Cards().size(), before + players);
}

TEST_F(PackOpeningTest, ASwipeOfThreeHundredPixelsEitherWayTears) {
    screen.OpenPack(Pack::PackType::Club, 0, Metrics::PackSource::Other);
    auto& strip = *screen.Object().GetComponentInChildren<TearStrip>();
    for (const float dx : {150.0f, -149.0f}) strip.OnDrag({.Delta = {dx, 40}, .IsDragging = true});
    EXPECT_EQ(screen.CurrentState(), State::Wrapped);
    strip.OnDrag({.Delta = {-1, 0}, .IsDragging = true});
    EXPECT_EQ(screen.CurrentState(), State::Tearing);
    strip.OnDrag({.Delta = {500, 0}, .IsDragging = true});
    EXPECT_EQ(screen.CurrentState(), State::Tearing);
}

TEST_F(PackOpeningTest, TheClubsFirstClubPackSaysWhatSuchPacksAreFor) {
    const auto& intro = screen.ClubPackIntroPopup;
    screen.OpenPack(Pack::PackType::Bronze, 0, Metrics::PackSource::Bought);
    EXPECT_FALSE(intro->IsActiveSelf());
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
    for (std::size_t i = 1; i < turned.size(); ++i)
        EXPECT_NEAR(turned[i] - turned[i - 1], 0.25f, 0.02f);

    screen.ButtonPressed();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(screen.Object().IsActiveSelf());
}

TEST_F(PackOpeningTest, WithoutRarityStatesTheCardsPlayNoFlourish) {
    screen.CardRarityStateName.clear();
    screen.OpenPack(Pack::PackType::Free, 0, Metrics::PackSource::Other);
    screen.TearCardPack();
    RunSeconds(4);
    EXPECT_EQ(screen.CurrentState(), State::RevealingCards);
}

}  // namespace
