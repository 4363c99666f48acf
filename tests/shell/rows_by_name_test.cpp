/*
 * Compares the enumerations known to the engine's type information with the tables that are keyed
 * by them, then checks that lookups across those tables agree. Keys of every table are brought to
 * one integer type, so a single pair of loops can test them all. The later tests follow chosen
 * values through the lookups: from rarity to pack kind and card, from currency to term, and from
 * an objective to the texts and pictures of its popup entry. They rely on the front end's scene,
 * where the controllers and popups are found.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "club/economy_controller.h"
#include "competitions/objectives/objective_controller.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/objectives/objectives_popup.h"
#include "economy/packs/pack.h"
#include "economy/packs/pack_opening.h"
#include "engine/core/type_of.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "fixtures/front_end_test.h"
#include "sdk/economy/currency.h"

using Championship::Objective;
using Championship::ObjectiveController;
using Championship::ObjectiveEntry;
using Championship::ObjectiveManager;
using Championship::ObjectivesPopup;
using Championship::ObjectiveTypeStyle;
using Club::EconomyController;
using Economy::Pack;

namespace {

// Saves and designers' tables hold enumerations as numbers, and the numbers are pinned; what the
// code and content know of each enumerator is kept in rows under its name. A value without its
// row, or with two, shows here whatever place it took in its enumeration.

class RowsByNameTest : public Testing::FrontEndTest {
protected:
    // The result is dereferenced unchecked, so the scene must already be loaded with a controller
    // in it.
    static ObjectiveController& Controller() {
        return *Engine::Scenes::FindComponent<ObjectiveController>();
    }
};

// Gathers one field of each row. Duplicates are kept on purpose, since the test counts them; a set
// would hide a doubled row.
template <class Rows, class Member>
std::vector<std::int64_t> KeysOf(const Rows& rows, Member key) {
    std::vector<std::int64_t> keys;
    // std::invoke accepts a pointer to a data member as well as a callable, and the cast lets keys
    // of any enumeration be compared with an enumerator's stored value.
    for (const auto& row : rows) keys.push_back(static_cast<std::int64_t>(std::invoke(key, row)));
    return keys;
}

// Maps have no named key field, so this overload passes the pair's first member on to the one
// above.
template <class Map>
std::vector<std::int64_t> KeysOf(const Map& rows) {
    return KeysOf(rows, &Map::value_type::first);
}

// Holds the keys as plain integers so that tables of different enumerations fit in one array; the
// label names the table when a check fails.
struct Table {
    const char* rows;
    const Engine::TypeInfo& enumeration;
    std::vector<std::int64_t> keys;
};

TEST_F(RowsByNameTest, EveryEnumeratorHasExactlyOneRowInEachTableKeyedByIt) {
    const ObjectiveController& objectives = Controller();
    // Pack opening may be inactive in the scene, so the search has to include inactive objects.
    const auto& opening =
        *Engine::Scenes::FindComponent<Economy::PackOpening>(Engine::Inactive::Include);
    const Table tables[] = {
        {"the objectives' kinds", Engine::TypeOf<Objective::ObjectiveType>(),
         KeysOf(Objective::TypeRows(), &Objective::TypeRow::type)},
        {"the objectives' styles", Engine::TypeOf<Objective::ObjectiveType>(),
         KeysOf(objectives.ObjectiveTypeStyle)},
        {"the objectives' formation terms", Engine::TypeOf<HockeyBase::FormationType>(),
         KeysOf(objectives.ObjectiveStrategyTerms)},
        {"the objectives' icons", Engine::TypeOf<ObjectiveController::ObjectiveIcon>(),
         KeysOf(objectives.ObjectiveIcons)},
        {"the objectives' pack pictures", Engine::TypeOf<Pack::PackType>(),
         KeysOf(objectives.PackRewardSprites)},
        {"the pack kinds", Engine::TypeOf<Pack::PackType>(),
         KeysOf(Pack::KindRows(), &Pack::KindRow::type)},
        {"the cards that a pack draws", Engine::TypeOf<Pack::PackCard>(),
         KeysOf(Pack::CardRows(), &Pack::CardRow::kind)},
        {"the spendable currencies", Engine::TypeOf<Club::CurrencyCard::CurrencyType>(),
         KeysOf(EconomyController::SpendableRows(), &EconomyController::SpendableRow::type)},
        {"a revealed card's states", Engine::TypeOf<Club::Card::Rarity>(),
         KeysOf(opening.CardRarityStateName)},
        {"a revealed card's sounds", Engine::TypeOf<Club::Card::Rarity>(),
         KeysOf(opening.RaritySounds)},
    };
    // Both directions are needed. With enumerators 0, 1 and 2, the keys 0, 1, 1 fail in the first
    // loop: 1 is counted twice and 2 not at all. The keys 0, 1, 2, 5 pass it, and only the second
    // loop finds that 5 belongs to no enumerator.
    for (const Table& table : tables) {
        SCOPED_TRACE(table.rows);
        for (const Engine::Enumerator& enumerator : table.enumeration.enumerators)
            EXPECT_EQ(std::ranges::count(table.keys, enumerator.value), 1) << enumerator.name;
        for (const std::int64_t key : table.keys)
            EXPECT_EQ(
                std::ranges::count(table.enumeration.enumerators, key, &Engine::Enumerator::value),
                1)
                << "a row for " << key;
    }
}

// What was once read off by position: a pack kind is named after a rarity only from Bronze up, a
// pack's player cards carry their own rarity, and each currency card finds its own currency.
TEST_F(RowsByNameTest, RaritiesPackKindsAndCurrenciesMeetByName) {
    using Rarity = Club::Card::Rarity;
    // An empty optional is itself an expectation for the kind: Initial and Common must give no
    // pack kind. For the drawn card it means that there is nothing to look up.
    const struct {
        Rarity rarity;
        std::optional<Pack::PackType> kind;
        std::optional<Pack::PackCard> drawn;
    } rarities[] = {
        {Rarity::Initial, std::nullopt, std::nullopt},
        {Rarity::Common, std::nullopt, Pack::PackCard::CommonPlayer},
        {Rarity::Bronze, Pack::PackType::Bronze, Pack::PackCard::BronzePlayer},
        {Rarity::Silver, Pack::PackType::Silver, Pack::PackCard::SilverPlayer},
        {Rarity::Gold, Pack::PackType::Gold, Pack::PackCard::GoldPlayer},
        {Rarity::Legendary, Pack::PackType::Legendary, Pack::PackCard::LegendaryPlayer},
    };
    for (const auto& c : rarities) {
        SCOPED_TRACE(Engine::NameOf(c.rarity));
        EXPECT_EQ(Pack::KindOfRarity(c.rarity), c.kind);
        // Guarded because Initial has no player card, and dereferencing an empty optional is
        // undefined.
        if (c.drawn) EXPECT_EQ(Pack::RarityOf(*c.drawn), c.rarity);
    }
    // A card that is not a player has no rarity, and the lookup must say so instead of giving a
    // default one.
    EXPECT_EQ(Pack::RarityOf(Pack::PackCard::Contracts), std::nullopt);

    const EconomyController& economy = *EconomyController::Instance();
    for (const Engine::Enumerator& enumerator :
         Engine::TypeOf<Club::CurrencyCard::CurrencyType>().enumerators) {
        SCOPED_TRACE(enumerator.name);
        const auto currency =
            economy.GetCurrency(static_cast<Club::CurrencyCard::CurrencyType>(enumerator.value));
        // Stops the test here, as the lines below dereference the currency.
        ASSERT_TRUE(currency);
        // Looking the currency up by its own id must lead back to the same one, so the two ways of
        // finding it cannot drift apart.
        EXPECT_EQ(economy.GetCurrency(currency->ID()), currency);
        const std::string term = economy.GetCurrencyI2Term(*currency);
        // Arena is the one enumerator whose term is not formed from its name.
        EXPECT_EQ(term, enumerator.name == "Arena" ? "Currency/Blueprints"
                                                   : "Currency/" + enumerator.name);
    }
}

// An entry of the objectives popup takes its words, its icon and its reward's picture from the rows
// of its own type, formation and pack kind.
TEST_F(RowsByNameTest, AnObjectivesEntryReadsTheRowsOfItsTypeFormationAndPack) {
    using Type = Objective::ObjectiveType;
    auto make = [](Type type) {
        auto objective = std::make_shared<Objective>(type);
        // The type's name serves as both ids, which keeps the three objectives distinct as long as
        // their types differ.
        objective->Id = objective->GroupId = Engine::NameOf(type);
        return objective;
    };
    auto line = make(Type::LineComposition);
    // The field is a plain number, so the rarity is stored as its value. Silver with a target of 2
    // has to read "Fill 2 lines with Silver players or better".
    line->CompareValue = static_cast<int>(Club::Card::Rarity::Silver);
    line->Target = 2;
    auto formation = make(Type::PlayWithDefensiveStrategy);
    formation->Strategy = HockeyBase::FormationType::Zone;
    formation->Reward.Type = Championship::ObjectiveReward::RewardType::Pack;
    formation->Reward.PackType = Pack::PackType::Gold;
    auto shutouts = make(Type::Shutouts);
    shutouts->Reward.Type = Championship::ObjectiveReward::RewardType::Pack;
    shutouts->Reward.PackType = Pack::PackType::Daily;

    ObjectiveManager& manager = *ObjectiveManager::Instance();
    // The objectives must be in place before the popup is activated, because its entries are
    // looked up right after that with no frames run in between.
    manager.Data->Daily->assign({line, formation, shutouts});
    auto& popup = *Engine::Scenes::FindComponent<ObjectivesPopup>(Engine::Inactive::Include);
    popup.Object().SetActive(true);

    const ObjectiveController& controller = Controller();
    // Every string contains the empty one, so for Shutouts only the check against "Error" tests
    // the words. A null picture marks an objective without a pack reward.
    const struct {
        Type type;
        const char* words;
        const char* packPicture;
    } cases[] = {
        {Type::LineComposition, "Fill 2 lines with Silver players or better", nullptr},
        {Type::PlayWithDefensiveStrategy, "with the zone formation", "cards"},
        {Type::Shutouts, "", "gift"},
    };
    const std::vector<ObjectiveEntry*> entries =
        popup.ObjectivesContainer->GetComponentsInChildren<ObjectiveEntry>();
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::NameOf(c.type));
        // Entries are found by type, so the test does not depend on the order in which the popup
        // lists them.
        const auto entry = std::ranges::find_if(
            entries, [&](ObjectiveEntry* e) { return e->GetObjective()->TargetType == c.type; });
        ASSERT_NE(entry, entries.end());
        const ObjectiveTypeStyle* style = controller.StyleOf(c.type);
        ASSERT_NE(style, nullptr);
        // The expected icon is reached in two steps, from type to style and from style to picture,
        // so a wrong row in either table shows here.
        EXPECT_EQ((*entry)->Icon->Sprite, controller.ObjectiveIcons.at(style->Icon));
        const std::string& words = (*entry)->Desc->Value();
        EXPECT_THAT(words, testing::HasSubstr(c.words));
        EXPECT_THAT(words, testing::Not(testing::StartsWith("Error")));
        if (c.packPicture) EXPECT_EQ((*entry)->PackRewardImage->Sprite.Shape, c.packPicture);
    }
}

}  // namespace
