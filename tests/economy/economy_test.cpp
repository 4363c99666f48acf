/*
 * Checks how card packs are drawn, applied and saved, how arena items are bought and equipped, and
 * how faults in backend content are reported. Packs come from rows that hold guaranteed counts and
 * chances per tier, and a large sample is compared with what those rows promise. The other pack
 * tests cover rows that are empty, impossible or absent, and a pack applied twice before a
 * relaunch. The content test uses a barer fixture, because it writes a broken file and restarts
 * the application for every case.
 */
#include <gmock/gmock.h>

#include <set>

#include "club/economy_controller.h"
#include "club/search/player_search.h"
#include "economy/packs/pack_specification.h"
#include "engine/content/content_check.h"
#include "engine/core/random.h"
#include "fixtures/front_end_test.h"
#include "sdk/economy/currency.h"
#include "support/application_test.h"

using Club::EconomyController;
using Economy::Pack;
using Economy::PackRow;
using HockeyBase::HockeyConstants;

using Club::Card;
using Club::CurrencyCard;
using Club::EconomyPackSettings;
using Club::PlayerCard;
using Club::PlayerSearch;
using Club::PlayerSearchList;

namespace {

using EconomyTest = Testing::FrontEndTest;
using CurrencyType = CurrencyCard::CurrencyType;

/// The number of cards of each `Pack::PackCard`.
using Tally = std::array<int, 12>;

// Sorts cards into the slots of Pack::PackCard. A player of rarity 1 goes to slot 0, and a
// currency card to the slot of Cash plus its currency's number, so both enums must list the
// currencies in the same order.
void Count(const Pack& pack, Tally& tally) {
    for (const auto& card : pack.Cards) {
        const auto* money = dynamic_cast<const CurrencyCard*>(card.get());
        ++tally[money ? static_cast<int>(Pack::PackCard::Cash) + static_cast<int>(money->Currency)
                      : static_cast<int>(card->RarityType()) - 1];
    }
}

TEST_F(EconomyTest, PacksFollowTheirRowsWeightsAndGuarantees) {
    constexpr int kPacks = 10'000;
    // One player of each rarity keeps the draws quick.
    PlayerSearchList players;
    PlayerSearch search(*Manager().SearchData);
    const EconomyPackSettings& settings = Manager().GetEconomyPackSettings();
    // Starts at 1, since rarity 0 would give Count an index of -1.
    for (int rarity = 1; rarity < Card::kRarityLevels; ++rarity)
        players.Players.push_back(*search.GetPlayerByRarity(Card::Rarity{rarity}, settings));

    for (int type = 0; type < Pack::kPackTypeCount; ++type) {
        for (int tier = 0; tier < HockeyConstants::kNumberOfTiers; ++tier) {
            const PackRow* row = Pack::FindRow(Pack::PackType{type}, tier);
            ASSERT_TRUE(row);
            // The chances are floats, so their sum may miss 1 by a rounding error.
            EXPECT_NEAR(row->TotalChance(), 1, 1e-4);
        }
        // Sampling every type at every tier would be slow, so each type is sampled at one tier,
        // and the remainder spreads the tiers over the types.
        const PackRow& row = *Pack::FindRow(Pack::PackType{type}, type % 6);
        Tally tally{};
        for (int i = 0; i < kPacks; ++i)
            Count(*Pack::GeneratePack(row, settings, &players, Manager().TeamSource.get()), tally);

        // The entries must stand in the order of the Tally slots. For cash and pucks the lower
        // bound is an amount, not a count, so any amount above zero stands for one guaranteed
        // card.
        const std::pair<int, float> guaranteedAndChance[] = {
            {0, row.CommonChance},
            {row.BronzeLower, row.BronzeChance},
            {row.SilverLower, row.SilverChance},
            {row.GoldLower, row.GoldChance},
            {row.LegendaryLower, row.LegendaryChance},
            {row.CashLower > 0, 0},
            {row.PucksLower > 0, 0},
            {0, row.ArenaChance},
            {0, row.TrainingChance},
            {0, row.MedicalChance},
            {0, row.ContractsChance},
            {0, row.StrategyChance}};
        // Guaranteed cards take their places first and the rest are drawn by chance. With a pack
        // size of 5 and 2 guaranteed, 10,000 packs make 30,000 draws.
        const int draws = kPacks * (settings.PackSize - row.TotalGuaranteedCards());
        for (int kind = 0; const auto& [guaranteed, chance] : guaranteedAndChance) {
            // The margin is at least four standard deviations of a binomial count. A chance of 0.1
            // over 30,000 draws expects 3,000 cards, give or take 219. Where the chance is 0 the
            // margin is 0 too, so the count must match exactly.
            EXPECT_NEAR(tally[kind], guaranteed * kPacks + chance * draws,
                        4 * std::sqrt(chance * draws))
                << type << " " << kind;
            ++kind;
        }
    }
}

TEST_F(EconomyTest, OddRowsNeitherHangNorGiveWhatTheyDoNotList) {
    const PlayerSearchList nobody;
    // Gold is the sole kind on offer and the list holds no players, so the draw can never succeed.
    // It has to give up with an empty pack instead of trying for ever.
    EXPECT_TRUE(Pack::GeneratePack({.GoldChance = 1}, {}, &nobody, Manager().TeamSource.get())
                    ->Cards.empty());
    EXPECT_TRUE(Pack::GeneratePack({}, {}, nullptr, nullptr)->Cards.empty());
    // Without any list of players a row that needs one yields no pack at all, unlike the empty row
    // above, which yields a pack without cards.
    EXPECT_EQ(Pack::GeneratePack({.GoldChance = 1}, {}, nullptr, nullptr), nullptr);
    // Both ends of the random range must land on the one kind listed, not fall off the table.
    for (const float draw : {0.0f, 1.0f}) {
        Engine::Random::Script({draw});
        EXPECT_EQ((PackRow{.MedicalChance = 1}.GetRandomCardType()), Pack::PackCard::Medical);
    }
    EXPECT_EQ(PackRow::GetChanceOfCardInDraw(0.5f, 3, 4), 0);
    Engine::Random::Script({0.51f, 0.51f});
    // A draw of 0.51 lies at about 1,559 between the bounds, and 1,600 is expected, so large
    // amounts are rounded. The small range below gives 14.14 and keeps its 14.
    EXPECT_EQ(Pack::SmartRandom(1100, 2000), 1600);
    EXPECT_EQ(Pack::SmartRandom(7, 21), 14);
    EXPECT_EQ(Pack::GetPackTypeFromPrefixMatch("ClubPaidPack"), Pack::PackType::Club);
}

TEST_F(EconomyTest, APackIsDrawnFromTheRowOfItsKindAndTierOrNotAtAll) {
    const int size = Manager().GetEconomyPackSettings().PackSize;
    const std::pair<Pack::PackType, int> kindsAndTiers[] = {
        {Pack::PackType::Free, 0}, {Pack::PackType::Club, 3}, {Pack::PackType::Legendary, 5}};
    for (const auto& [kind, tier] : kindsAndTiers) {
        const PackRow* row = Pack::FindRow(kind, tier);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Type, kind);
        EXPECT_EQ(row->Tier, tier);
        const auto pack = Pack::GenerateCardPack(kind, tier);
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->Type, kind);
        EXPECT_EQ(pack->Tier, tier);
        // Guarantees win over the pack size: a size of 5 with 6 guaranteed cards gives 6.
        EXPECT_EQ(std::ssize(pack->Cards), std::max(size, row->TotalGuaranteedCards()));
        // At least, not exactly, because the chance draws may add further legendary players.
        EXPECT_GE(std::ranges::count_if(pack->Cards,
                                        [](const auto& card) {
                                            return card->RarityType() == Card::Rarity::Legendary;
                                        }),
                  row->LegendaryLower);
    }
    // Tiers count from 0, so the number of tiers is the first one without a row.
    EXPECT_FALSE(Pack::GenerateCardPack(Pack::PackType::Gold, HockeyConstants::kNumberOfTiers));
    Manager().PackDefinitions.reset();
    EXPECT_FALSE(Pack::FindRow(Pack::PackType::Gold, 0));
    EXPECT_FALSE(Pack::GenerateCardPack(Pack::PackType::Gold, 0));
}

TEST_F(EconomyTest, APackIsAppliedOnceAndSaved) {
    const auto cash = EconomyController::Instance()->GetCashCurrency()->Balance();
    const auto pack = Pack::GenerateCardPack(Pack::PackType::Gold, 0);
    // The test relies on this pack having a player first and a currency card second. A reference
    // cast throws if that changes, instead of going on with a null pointer.
    auto& star = dynamic_cast<PlayerCard&>(*pack->Cards[0]);
    // Forces a clash of shirt numbers, which applying the pack must resolve by giving the new
    // player another.
    star.ShirtNumber = Club().Squad().At(0)->ShirtNumber;
    EXPECT_TRUE(Club().PackHasPlayersGoodEnoughForSquad(pack->Cards));
    pack->Apply();
    pack->Apply();

    // The pack is held by the test, so its cards can still be compared after the game has started
    // again. A second credit from the repeated Apply would show in the saved cash.
    Relaunch();
    EXPECT_EQ(EconomyController::Instance()->GetCashCurrency()->Balance(),
              cash + dynamic_cast<CurrencyCard&>(*pack->Cards[1]).Amount);
    EXPECT_EQ(Club().Cards().at(0)->FullName(), star.FullName());
    EXPECT_GE(star.Overall(), 80);
    EXPECT_FALSE(star.Provisional);
    EXPECT_NE(star.ShirtNumber, Club().Squad().At(0)->ShirtNumber);
}

TEST_F(EconomyTest, AnArenaItemCountsOnceItIsBuilt) {
    EconomyController& economy = *EconomyController::Instance();
    EXPECT_FALSE(economy.BuyItem("no such item"));
    EXPECT_FALSE(economy.BuyItem("stadium_02"));
    economy.GetArenaCurrency()->AwardCurrency("test", 100);
    ASSERT_TRUE(economy.BuyItem("stadium_02"));
    // The item is bought but not yet delivered, so equipping must stay with the stadium already
    // built.
    economy.EquipHighestOwnedPerArenaStoreGroup();
    EXPECT_EQ(economy.GetUserStadiumItemName(), "stadium_01");
    EXPECT_TRUE(economy.GetUndeliveredItemInArenaStore());

    ASSERT_TRUE(economy.RushBuyItem("stadium_02"));
    ASSERT_TRUE(economy.BuyItem("jumbotron_01") && economy.RushBuyItem("jumbotron_01"));
    economy.EquipHighestOwnedPerArenaStoreGroup();
    EXPECT_EQ(economy.GetUserStadiumItemName(), "stadium_02");
    EXPECT_EQ(economy.GetUserJumbotronModelIndex(), 0);
    EXPECT_EQ(economy.GetUserIncomeBoostPercent(), 26);
    EXPECT_EQ(economy.GetUserStadiumGameDayIncome(false, false, false), 63);
    EXPECT_EQ(economy.GetUserStadiumGameDayIncome(true, true, true), 6);
}

using EconomyContentTest = Testing::ApplicationTest;

TEST_F(EconomyContentTest, AFaultInTheBackendsContentIsReportedWithItsFileAndLine) {
    // The text is one megabyte and is referred to a thousand times, so a file of about a megabyte
    // would expand to about a gigabyte. The limit has to stop this before the memory is used.
    std::string longText = "keyValues:\n  text: &t " + std::string(1 << 20, 'x') + "\n  many: [";
    for (int i = 0; i < 1000; ++i) longText += "*t, ";
    const std::pair<std::string, const char*> cases[] = {
        {"keyValues:\n  a: 1\n  a: 2", "backend/a.yaml:3: 'a' is given twice"},
        {longText + "]", "backend/a.yaml:3: aliases expand to more than"},
    };
    for (const auto& [yaml, fault] : cases) {
        WriteContent("backend/a.yaml", yaml);
        // The game itself logs it as it starts.
        ExpectError(fault);
        Restart();
        // Looks for the text within any of the faults, so that further faults or a longer message
        // do not matter.
        EXPECT_THAT(Engine::CheckContent().Faults(), testing::Contains(testing::HasSubstr(fault)));
    }
}

}  // namespace
