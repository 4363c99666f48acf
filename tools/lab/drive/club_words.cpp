// Words that stage the user's club: cards of a chosen kind in the collection; and what its logs
// hold.

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "club/search/player_search.h"
#include "engine/core/type_of.h"
#include "lab/drive/command.h"
#include "sdk/economy/currency.h"

using Club::EconomyController;
using HockeyBase::HockeyConstants;

using Club::Card;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Club::PlayerCard;
using Club::PlayerSearch;

namespace Lab {
namespace {

// Turns a script's word into an enum value. `kind` only serves the message, as in "there is no
// rarity 'Gold'" for a name that the enum lacks.
template <class Enum>
Enum Named(const std::string& name, const char* kind) {
    if (const auto value = Engine::ParseEnum<Enum>(name)) return *value;
    throw std::runtime_error("there is no " + std::string(kind) + " '" + name + "'");
}

const DriveCommand kSign(
    "sign POSITION OVERALL RARITY [COUNT]",
    "Adds cards with every skill at OVERALL to the club's collection: Center, Goalie, ...; "
    "Common, Bronze, ...",
    [](Driver&, Words& words) {
        // The words are read and checked before the club is touched, so a misspelt position or
        // rarity adds no card.
        const auto position = Named<HockeyBase::PlayerPosition>(words.Next(), "position");
        const int overall = words.Integer();
        const auto rarity = Named<Card::Rarity>(words.Next(), "rarity");
        const int count = words.IsAtEnd() ? 1 : words.Integer();
        // The manager is looked up when the command runs; a script that signs players before there
        // is a club ends here with a message.
        FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        if (!manager) throw std::runtime_error("there is no club yet");
        Franchise& club = manager->GetFranchise();
        const PlayerSearch search(*manager->SearchData);
        // Each round draws its own random player for the position, so a COUNT of 3 makes three
        // separate draws, not three copies of one card.
        for (int i = 0; i < count; ++i) {
            const auto card = search.GetRandomResultForPosition(position)->CreateCard(
                rarity, 2, manager->TeamSource.get());
            HockeyConstants::AttributeValues attributes;
            // Overwrites the skills that came with the drawn player, so that the card's strength
            // depends on the script and not on the draw.
            attributes.fill(overall);
            HockeyBase::SetAttributes(*card, attributes);
            // Keeps the potential at least 10 above the skills: with OVERALL 80, a potential of 75
            // becomes 90, while one of 95 stays.
            card->Potential = std::max(card->Potential, overall + 10);
            // The deck is given the number the card came with, and its answer is what the card
            // wears.
            card->ShirtNumber = manager->GetDeck().AssignShirtNumber(card->ShirtNumber);
            // Appended at the end, which is where `contracts last` looks for the player signed
            // last.
            club.Cards().push_back(card);
        }
        // Saved once, after the whole batch.
        club.Save();
    });

const DriveCondition kLogged("logged EVENT", "The club's log of lessons holds the event",
                             [](Driver&, Words& words) -> Test {
                                 // The event's name is taken from the script now, but the club is
                                 // looked up at each test. A script can therefore wait for an
                                 // event before there is a club: the test is simply false until
                                 // then.
                                 return [event = words.Next()] {
                                     const Franchise* club = FranchiseTeamManager::UserClub();
                                     return club && club->Tutorials().HasEventFired(event);
                                 };
                             });

const DriveCommand kInjure("injure SLOT MATCHES",
                           "Keeps the player of that squad place out for some matches",
                           [](Driver&, Words& words) {
                               const int slot = words.Integer();
                               const int matches = words.Integer();
                               FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
                               // A missing club and an empty place both end as null, and so share
                               // the message below.
                               PlayerCard* card =
                                   manager ? manager->GetFranchise().Squad().At(slot) : nullptr;
                               if (!card) throw std::runtime_error("there is no player there");
                               // Replaces the number of matches, so repeating the command does not
                               // add up, and 0 ends an injury.
                               card->InjuredMatches = matches;
                               // Saved at once, so the change is stored without waiting for the
                               // game to save.
                               manager->GetFranchise().Save();
                           });

const DriveCommand kContracts(
    "contracts SLOT|last SEASONS",
    "Leaves the player of that squad place, or the one signed last, this many seasons of contract",
    [](Driver&, Words& words) {
        FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        if (!manager) throw std::runtime_error("there is no club yet");
        Franchise& club = manager->GetFranchise();
        // `last` is the end of the collection, where `sign` puts its cards; a number is a place in
        // the squad. An empty collection gives null, since back() must not be called on it.
        PlayerCard* card = words.Accept("last")
                               ? (club.Cards().empty() ? nullptr : club.Cards().back().get())
                               : club.Squad().At(words.Integer());
        // Read before the card is checked, in the order of the usage text: the place comes first,
        // then the seasons.
        const int seasons = words.Integer();
        if (!card) throw std::runtime_error("there is no player there");
        // Starting and common cards are never out of contract.
        if (card->RarityType() < Card::Rarity::Bronze)
            throw std::runtime_error("the player there plays without a contract");
        // Sets the seasons left, whatever they were: `contracts last 0` leaves the player with
        // none.
        card->Contracts = seasons;
        club.Save();
    });

const DriveCommand kAward("award CURRENCY AMOUNT",
                          "Gives the user some of a currency: Cash, Training, ...",
                          [](Driver&, Words& words) {
                              const std::string name = words.Next();
                              const int amount = words.Integer();
                              EconomyController* economy = EconomyController::Instance();
                              // The name goes to the economy as written, without an enum in
                              // between. No economy and an unknown name give the same message.
                              const auto currency = economy ? economy->GetCurrency(name) : nullptr;
                              if (!currency)
                                  throw std::runtime_error("there is no currency " + name);
                              currency->AwardCurrency("drive", amount);
                          });

}  // namespace
}  // namespace Lab
