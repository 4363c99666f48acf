// How a deck moves cards between its slots and its collection.

#include <algorithm>
#include <deque>

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "engine/core/log.h"
#include "engine/core/stable_sort.h"
#include "engine/core/type_of.h"

using HockeyBase::HockeyConstants;

namespace Club {

using enum HockeyBase::PlayerPosition;

namespace {

// Finds a card by identity and returns its place in the list, so that a swap can exchange the
// owners themselves. The place is good only until the list grows, shrinks or is reassigned.
// Looking for null would find an empty slot, so callers rule out null first.
std::shared_ptr<PlayerCard>* PlaceOf(const PlayerCard* card, PlayerCards& list) {
    const auto found = std::ranges::find(list, card, &std::shared_ptr<PlayerCard>::get);
    return found == list.end() ? nullptr : &*found;
}

// Refuses null, a card with itself, and a goalie with a skater; two skaters may trade whatever
// their positions.
bool CouldTradePlaces(const PlayerCard* a, const PlayerCard* b) {
    return a && b && a != b && (a->Position == Goalie) == (b->Position == Goalie);
}

/// Deals ranked cards to the slots: the best four of each position, and where a position is short,
/// the best spare of its kind.
class Dealer {
public:
    // Expects the best card first, since piles fill in the order given. Of five centers at 90, 88,
    // 85, 80 and 78, the first four become specialists and the 78 a spare forward, who can fill in
    // on a wing that is short. A card without a position goes straight to the spares.
    explicit Dealer(const PlayerCards& ranked) {
        for (const auto& card : ranked) {
            auto& specialists = _specialists[card->Position];
            const std::size_t wanted =
                card->Position == Goalie ? 1 : HockeyConstants::kStandardLineCount;
            (specialists.size() < wanted && card->Position != None ? specialists
                                                                   : SparesFor(card->Position))
                .push_back(card);
        }
    }

    /// Null if there is nobody left for it.
    std::shared_ptr<PlayerCard> Deal(HockeyBase::PlayerPosition position) {
        // Spares are touched only when the position has no specialist left, and the front of
        // either pile is its best card.
        Pile& pile = _specialists[position].empty() ? SparesFor(position) : _specialists[position];
        if (pile.empty()) return nullptr;
        auto card = std::move(pile.front());
        pile.pop_front();
        return card;
    }

    // Reads only the spares, so it must wait until the slots have been dealt: a specialist still
    // in his pile would be missing here.
    PlayerCards Rest() const {
        PlayerCards rest;
        for (const Pile* pile : {&_forwards, &_defenders, &_goalies})
            rest.insert(rest.end(), pile->begin(), pile->end());
        return rest;
    }

private:
    using Pile = std::deque<std::shared_ptr<PlayerCard>>;

    Pile& SparesFor(HockeyBase::PlayerPosition position) {
        return position == Goalie                                  ? _goalies
               : position == LeftDefend || position == RightDefend ? _defenders
                                                                   : _forwards;
    }

    std::map<HockeyBase::PlayerPosition, Pile> _specialists;
    Pile _forwards, _defenders, _goalies;
};

}  // namespace

bool Deck::CanSwapPlayers(PlayerCard* playerA, PlayerCard* playerB) {
    if (!CouldTradePlaces(playerA, playerB)) return false;
    const int inSquad =
        (PlaceOf(playerA, Squad()) != nullptr) + (PlaceOf(playerB, Squad()) != nullptr);
    // Two cards of the squad may always trade, but one coming in from outside must not be
    // provisional, nor may the one it replaces.
    return inSquad == 2 || (inSquad == 1 && !playerA->Provisional && !playerB->Provisional);
}

bool Deck::SwapPlayers(PlayerCard* playerA, PlayerCard* playerB) {
    if (!CouldTradePlaces(playerA, playerB)) return false;
    // Makes playerA the one in the squad, whichever order the caller used. If neither is, the next
    // lookup fails and nothing has changed.
    if (!PlaceOf(playerA, Squad())) std::swap(playerA, playerB);
    std::shared_ptr<PlayerCard>* slot = PlaceOf(playerA, Squad());
    if (!slot) return false;

    std::shared_ptr<PlayerCard>* otherPlace = PlaceOf(playerB, Squad());
    const bool leavesSquad = !otherPlace;
    if (leavesSquad) {
        if (playerA->Provisional || playerB->Provisional) {
            Engine::Log::Info("Can't put provisional players in the lineup");
            return false;
        }
        otherPlace = PlaceOf(playerB, Cards());
        if (!otherPlace) return false;
    }
    slot->swap(*otherPlace);
    // The card that went to the collection gives up its role, since GetPlayerForRole would no
    // longer find it there. The newcomer does not inherit it, and two cards trading within the
    // squad keep theirs.
    if (leavesSquad) SetPlayerRole(SquadRole::None, playerA);
    Squad().RecalculateAverages();
    return true;
}

bool Deck::AutoArrange(bool ignoreAvailability) {
    const PlayerCard* reserveGoalie = Squad().At(FranchiseSquad::kReserveGoalie);
    PlayerCards ranked = Squad(), provisional;
    // Provisional cards are set aside so that they cannot be dealt into the squad; they return to
    // the end of the collection below.
    for (const auto& card : Cards())
        (card && card->Provisional ? provisional : ranked).push_back(card);
    // Besides empty slots, the reserve goalie is taken out, because he keeps his slot and would
    // otherwise be dealt a second time or land in the collection as well.
    std::erase_if(
        ranked, [reserveGoalie](const auto& card) { return !card || card.get() == reserveGoalie; });
    Engine::StableSort(ranked, std::greater(), [ignoreAvailability](const auto& card) {
        const bool available =
            ignoreAvailability || !(card->IsInjured(false) || card->IsOutOfContract(false));
        // Pairs compare availability first, so a fit 60 ranks above an injured 85. When
        // availability is ignored, the first halves are all true and the value alone decides.
        return std::pair(available, card->GetSortValue());
    });

    Dealer dealer(ranked);
    PlayerCards squad;
    for (int slot = 0; slot < HockeyConstants::kTeamPlayerCount; ++slot) {
        const bool isKept = slot == FranchiseSquad::kReserveGoalie && reserveGoalie;
        squad.push_back(isKept ? Squad()[slot]
                               : dealer.Deal(FranchiseSquad::GetPositionForPlayerIndex(slot)));
        if (squad.back()) continue;
        Engine::Log::Warning("The squad cannot be arranged: nobody is left for slot {}", slot);
        // Up to here only local lists have changed, so giving up leaves the squad and the
        // collection as they were.
        return false;
    }
    const PlayerCards rest = dealer.Rest();
    Squad().assign(squad.begin(), squad.end());
    Cards().assign(rest.begin(), rest.end());
    Cards().insert(Cards().end(), provisional.begin(), provisional.end());

    // Everyone first gives up his role, or a former captain now in the collection would keep it.
    for (const auto& card : ranked) SetPlayerRole(SquadRole::None, card.get());
    for (std::size_t i = 0; i < kCaptaincies.size(); ++i)
        SetPlayerRole(kCaptaincies[i], ranked[i].get());
    Squad().RecalculateAverages();
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
        manager->AnnounceSquadChange();
    return true;
}

bool Deck::AddPlayerToSquadIfBetter(PlayerCard& player) {
    std::vector<PlayerCard*> weaker = Squad().GetPlayersByPosition(player.Position);
    // A rival of equal overall keeps his place, and the test also drops the player himself if he
    // is already in the squad.
    std::erase_if(weaker, [&player](const PlayerCard* rival) {
        return !rival || rival->Overall() >= player.Overall();
    });
    // Weakest first is what makes the chain of swaps work. A 68 facing 60, 65 and 70 first takes
    // the 60's slot, then trades with the 65, who moves down into it; the 70 is not touched.
    Engine::StableSort(weaker, {}, &PlayerCard::Overall);
    // The first swap sends the weakest to the collection; each further one moves the player up.
    for (PlayerCard* rival : weaker) {
        Engine::Log::Info("Replacing {} ({}) with overall {}", rival->FullName(),
                          Engine::NameOf(rival->Position), rival->Overall());
        // A provisional player fails at the first swap, before anything has moved.
        if (!SwapPlayers(&player, rival)) return false;
    }
    return !weaker.empty();
}

}  // namespace Club
