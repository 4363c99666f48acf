/*
 * Takes a club from its first launch to the team it sends into a match. The tests read the live
 * club and its manager, sign extra cards into the collection, and drive the deck through swaps,
 * automatic arrangement, sales, promotion and saving. Squad places are addressed by index, so the
 * expected results depend on the position that belongs to each index. Cards keep their addresses
 * while they change places, which is why the tests hold pointers and check where those end up.
 */
#include <gmock/gmock.h>

#include <set>

#include "backend/api/simulation.h"
#include "club/decks/team_deck.h"
#include "club/decks/transferable_deck.h"
#include "club/economy_controller.h"
#include "club/search/player_search.h"
#include "club/search/team_search.h"
#include "club/team_list.h"
#include "engine/serial/nrbf.h"
#include "fixtures/front_end_test.h"
#include "match/teams/kit_data.h"
#include "sdk/economy/currency.h"

using Club::EconomyController;
using HockeyBase::HockeyConstants;

using Club::Card;
using Club::Deck;
using Club::FranchiseSquad;
using Club::FranchiseTeamInfo;
using Club::PlayerCard;
using Club::TeamDeck;
using Club::TeamList;
using Club::TeamSearch;
using Club::TransferableDeck;

namespace {

using enum HockeyBase::PlayerPosition;
using SquadRole = HockeyBase::HockeyConstants::SquadRole;
using testing::ElementsAre;
using testing::HasSubstr;

class ClubTest : public Testing::FrontEndTest {
protected:
    // The result keeps the order of GetPlayersByPosition(), so a test can check the ranking as
    // well as the names.
    static std::vector<float> OverallsAt(HockeyBase::PlayerPosition position) {
        std::vector<float> overalls;
        for (const PlayerCard* card : Club().Squad().GetPlayersByPosition(position))
            overalls.push_back(card->Overall());
        return overalls;
    }
};

TEST_F(ClubTest, ANewClubHasAStartingSquadThatSurvivesRestarts) {
    ASSERT_EQ(Club().Squad().size(), 22u);
    // A set drops duplicates, so 22 entries mean 22 different shirts. The roles need a multiset
    // because a captaincy given twice has to show up as a count of 2.
    std::set<int> numbers;
    std::multiset<SquadRole> roles;
    for (int slot = 0; const auto& card : Club().Squad()) {
        EXPECT_EQ(card->RarityType(), Card::Rarity::Initial);
        EXPECT_LE(card->Overall(), 60);
        EXPECT_EQ(card->Position, FranchiseSquad::GetPositionForPlayerIndex(slot++));
        numbers.insert(card->ShirtNumber);
        roles.insert(card->Role);
    }
    EXPECT_EQ(numbers.size(), 22u);
    for (const SquadRole role : Deck::kCaptaincies) EXPECT_EQ(roles.count(role), 1u);

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Club().Save());
    const auto before = Engine::ToNrbf(*Club().Data);
    // The next launch runs with another seed, so equal bytes point to a club that was read back
    // and not drawn again.
    options.seed = 99;
    Relaunch();
    EXPECT_FALSE(Manager().NeedsInitialEdit);
    EXPECT_EQ(Engine::ToNrbf(*Club().Data), before);
    for (const char* name :
         {"Franchise+SaveData", "FranchiseSquad+HockeyTeamAverages", "List`1+_items",
          "Card+_rarity", "HockeyBase.FormationConstants+Formation",
          "HockeyBase.PlayerConstants+PlayerPosition", "EventLog"}) {
        EXPECT_THAT(std::string(before.begin(), before.end()), HasSubstr(name));
    }
}

TEST_F(ClubTest, AFailedSaveIsReported) {
    ExpectError("");
    Tolvane::Native::tolvaneSimulation_setDiskFull(true);
    EXPECT_FALSE(Club().Save());
}

TEST_F(ClubTest, SwapsKeepGoaliesInGoalAndProvisionalCardsOut) {
    Deck& deck = Manager().GetDeck();
    PlayerCard &signing = Sign(Center, 70), &onTrial = Sign(Center, 90);
    onTrial.Provisional = true;
    PlayerCard *goalie = deck.Squad().At(0), *centre = deck.Squad().At(18),
               *defender = deck.Squad().At(2);
    deck.SetPlayerRole(SquadRole::Captain, centre);

    // The pairs run in order on one deck. The first five must be refused: a goalie with a skater,
    // a card with itself, two cards outside the squad, a provisional card, and a null. Then the
    // centre moves from place 18 to 2, and the signing takes place 2 from him. That puts him in
    // the signing's old place at the front of the collection, without his captaincy.
    const std::tuple<PlayerCard*, PlayerCard*, bool> cases[] = {
        {goalie, centre, false},   {centre, centre, false},  {&signing, &onTrial, false},
        {&onTrial, centre, false}, {centre, nullptr, false}, {centre, defender, true},
        {&signing, centre, true}};
    for (const auto& [a, b, allowed] : cases) {
        EXPECT_EQ(deck.CanSwapPlayers(a, b), allowed);
        EXPECT_EQ(deck.SwapPlayers(a, b), allowed);
    }
    EXPECT_EQ(deck.Squad().At(2), &signing);
    EXPECT_EQ(deck.Cards().front().get(), centre);
    EXPECT_EQ(centre->Role, SquadRole::None);
}

TEST_F(ClubTest, ABetterCardMovesUpThroughTheLines) {
    // The first four signings push out starting centres, none of whom is above 60, and the 72 then
    // pushes out the 65.
    for (const int overall : {65, 70, 75, 80, 72})
        EXPECT_TRUE(Manager().AddPlayerToSquadIfBetter(Sign(Center, overall)));
    EXPECT_THAT(OverallsAt(Center), testing::UnorderedElementsAre(80, 75, 72, 70));
    // An equal card is not a better one: the weakest centre is already a 70.
    EXPECT_FALSE(Manager().AddPlayerToSquadIfBetter(Sign(Center, 70)));
    Manager().AutoArrange(true);
    Manager().AddPlayerToSquadIfBetter(Sign(Center, 73));
    // The 73 enters at third place, the 72 drops to fourth and the 70 leaves.
    EXPECT_THAT(OverallsAt(Center), ElementsAre(80, 75, 73, 72));
}

TEST_F(ClubTest, AutoArrangeRanksTheAvailableAndLosesNobody) {
    Deck& deck = Manager().GetDeck();
    PlayerCard &star = Sign(LeftWing, 85), &hurt = Sign(RightWing, 95), &onTrial = Sign(Center, 99);
    hurt.InjuredMatches = 2;
    onTrial.Provisional = true;
    const PlayerCard* reserve = deck.Squad().At(1);
    // Five left defenders and three on the right.
    deck.Squad().At(9)->Position = LeftDefend;

    // With the injured left out, the 95 has to wait, and the 85 takes the first left wing place
    // and the captaincy. The provisional 99 stays out of the squad in either mode.
    ASSERT_TRUE(deck.AutoArrange(false));
    EXPECT_EQ(deck.Squad().At(10), &star);
    EXPECT_EQ(star.Role, SquadRole::Captain);
    EXPECT_EQ(deck.Squad().At(1), reserve);
    EXPECT_EQ(deck.Squad().At(9)->Position, LeftDefend);
    EXPECT_NE(deck.Squad().At(14), &hurt);
    ASSERT_TRUE(deck.AutoArrange(true));
    EXPECT_EQ(deck.Squad().At(14), &hurt);
    EXPECT_EQ(deck.Cards().back().get(), &onTrial);
    EXPECT_EQ(deck.AllCards().size(), 25u);

    // Turning a defender into a centre leaves the squad short at one position. The arrangement
    // must then refuse without having moved anybody.
    deck.Squad().At(9)->Position = Center;
    const std::vector<PlayerCard*> before = deck.AllCards();
    EXPECT_FALSE(deck.AutoArrange(true));
    EXPECT_EQ(deck.AllCards(), before);
}

TEST_F(ClubTest, ALineFromOneClubAndCountryIsBoosted) {
    for (const auto& card : Club().Squad()) {
        card->OriginalTeamId = 1;
        card->HomeCountry = HockeyConstants::Country::Latvia;
        card->Role = SquadRole::None;
    }
    Club().Squad().SetCaptain(*Club().Squad().At(18));
    const auto& boosts = EconomyController::Instance()->GetEconomyTeamSettings().LineBoost;
    ASSERT_GT(boosts.SameClub, 0);
    // Five players share the club and five the country, and the captain's boost is added once.
    // With boosts of 2, 1 and 3 the sum would be 10 + 5 + 3 = 18.
    EXPECT_FLOAT_EQ(Club().Squad().GetLineBoost(0, nullptr),
                    5 * boosts.SameClub + 5 * boosts.SameNationality + boosts.Captain);
}

TEST_F(ClubTest, CardsAreSoldHealedPromotedAndRunOutOfContract) {
    const EconomyController& economy = *EconomyController::Instance();
    const auto points = economy.GetTrainingCurrency()->Balance(),
               kits = economy.GetMedicalCurrency()->Balance();
    // A card in the squad cannot be sold. One in the collection can, and it pays its overall
    // rating in training points, here 64.
    EXPECT_FALSE(Manager().SellPlayer(*Club().Squad().At(5)));
    EXPECT_TRUE(Manager().SellPlayer(Sign(Center, 64)));
    EXPECT_EQ(economy.GetTrainingCurrency()->Balance(), points + 64);
    EXPECT_TRUE(Club().Cards().empty());

    PlayerCard& card = Sign(Goalie, 55, Card::Rarity::Common);
    card.InjuredMatches = 3;
    EXPECT_TRUE(card.GetMedicalItem().Buy());
    EXPECT_EQ(economy.GetMedicalCurrency()->Balance(), kits - 3);
    EXPECT_FALSE(card.GetMedicalItem().CanBuy());

    EXPECT_EQ(card.GetContractRenewalInfo().VItem, nullptr);
    EXPECT_GT(card.GetQualityUpgradeInfo().Cost, 0);
    EXPECT_EQ(card.Promote(), Card::Rarity::Bronze);
    EXPECT_GT(card.GetContractRenewalInfo().Seasons, 0);
    // One season more than the card has contracts takes it past its last one.
    for (int season = card.Contracts + 1; season > 0; --season) Manager().OnSeasonEnded();
    EXPECT_TRUE(card.IsOutOfContract(false));
    EXPECT_EQ(Club().Squad().At(0)->Contracts, PlayerCard::kUnlimitedContracts);
}

TEST_F(ClubTest, AnUploadedDeckBecomesAMatchTeamUnlessItIsHostile) {
    TransferableDeck upload;
    upload.CreateFromOnlineDeck(Manager().GetDeck());
    // The upload is serialised once and read back for each call, so a change made by one case
    // cannot reach the next. A null result means that the deck was refused.
    const auto receive =
        [bytes = Engine::ToNrbf(upload)](const std::function<void(TransferableDeck&)>& tamper) {
            const auto deck = Engine::FromNrbf<TransferableDeck>(bytes);
            tamper(*deck);
            return deck->GetTeamData(*Manager().BaseTeam, *Manager().TeamSource);
        };

    const auto team = receive([](auto&) {}), own = Manager().GetTeamData();
    ASSERT_TRUE(team);
    EXPECT_EQ(team->TeamName, own->TeamName);
    EXPECT_EQ(team->HomeColour(), own->HomeColour());
    EXPECT_EQ(team->LineBoosts, own->LineBoosts);
    EXPECT_EQ(team->PlayerData[21]->ShirtNumber, 22);
    EXPECT_EQ(team->PlayerData[21]->LastName, own->PlayerData[21]->LastName);

    // A fault in the squad or its tactics sinks the whole deck: a missing player, an empty place,
    // a negative id, a rating far out of range, an unknown formation.
    EXPECT_FALSE(receive([](auto& deck) { deck.Squad().pop_back(); }));
    EXPECT_FALSE(receive([](auto& deck) { deck.Squad()[3] = nullptr; }));
    EXPECT_FALSE(receive([](auto& deck) { deck.Squad()[3]->OriginalPlayerId = -5; }));
    EXPECT_FALSE(receive([](auto& deck) { deck.Squad()[3]->Speed = 9999; }));
    EXPECT_FALSE(
        receive([](auto& deck) { deck.Strategy().Line2.OffenseSelected = Deck::Formation{400}; }));
    // Unusable details outside the squad do not refuse the team. The stadium and the home kit fall
    // back to those of the base team, and the console number of -7 becomes 0.
    const auto disguised = receive([](auto& deck) {
        deck.TeamInfo.StadiumSceneName = "FrontEnd";
        deck.TeamInfo.HomeKit.TextureName = "../../ice";
        deck.TeamInfo.CentreConsole = -7;
    });
    EXPECT_EQ(disguised->StadiumSceneName, Manager().BaseTeam->StadiumSceneName);
    EXPECT_EQ(disguised->TeamKitHome(), Manager().BaseTeam->TeamKitHome());
    EXPECT_EQ(disguised->CentreConsole, 0);
}

TEST_F(ClubTest, TheDatabaseHasWhatTheModesDrawFromIt) {
    const TeamList& database = *Manager().TeamSource;
    EXPECT_EQ(database.Teams.size(), 126u);
    std::set<int> playerIds;
    for (const auto& team : database.Teams) {
        TeamDeck deck;
        deck.CreateSquadFromTeam(*team);
        EXPECT_NEAR(deck.GetTeamData(*team, database)->TeamAttributes.Overall,
                    team->TeamAttributes.Overall, 0.01)
            << team->TeamName;
        EXPECT_TRUE(team->HomeKit()->GetKitTexture() && team->AwayKit()->GetKitTexture());
        for (const auto& player : team->PlayerData) playerIds.insert(player->PlayerId);
    }
    // 126 teams of 22 players make 2772, so no player may appear in two teams.
    EXPECT_EQ(playerIds.size(), 2772u);

    using enum FranchiseTeamInfo::Region;
    for (int tier = 0; tier < HockeyConstants::kNumberOfTiers; ++tier) {
        for (const auto region : {NorthAmerica, Russia, Europe}) {
            // Each pair of tier and region gets a fresh search, because filters narrow what the
            // search already holds. The second call returns how many teams are left.
            TeamSearch search(database);
            search.FilterByTier(tier);
            EXPECT_EQ(search.FilterByTeamType(region, false), 6);
        }
    }
}

}  // namespace
