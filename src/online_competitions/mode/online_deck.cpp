/*
 * Keeps an online line-up as a list of card ids and turns it into cards, and into a team for a
 * match, when asked. Reads go through the club's deck: `Squad()` resolves the ids and `Cards()`
 * gathers what they leave out, both refilling a member list and returning a reference to it.
 * Changes such as a swap, a captaincy or an automatic arrangement are written back as ids. When a
 * card has left the club, `Squad()` calls on `UpdateFromFranchise()`, which picks a substitute
 * from `Cards()`. `GetTeamData()` relies on that repair before it builds the players.
 */
#include "online_competitions/mode/online_deck.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "club/franchise.h"
#include "club/franchise_team_manager.h"
#include "club/team_list.h"
#include "engine/core/log.h"
#include "engine/core/stable_sort.h"
#include "engine/core/type_table.h"
#include "match/match_generator.h"
#include "match/teams/kit_data.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using Club::EconomyController;
using Club::HockeyTeamData;
using HockeyBase::HockeyConstants;

using Club::CardCollection;
using Club::Franchise;
using Club::FranchiseDeck;
using Club::FranchiseLineStrategy;
using Club::FranchiseSquad;
using Club::FranchiseTeamManager;
using Club::PlayerCard;
using Club::PlayerCards;
using Club::TeamList;

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues

namespace Log = Engine::Log;

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

using HockeyBase::MatchGenerator;
using HockeyBase::PlayerPosition;

// `_squad` and `_collection` are left out because `Squad()` and `Cards()` rebuild them from the
// ids and the club on every call.
ENGINE_TYPE(OnlineDeck)
    .Field("SquadPlayerIds", &OnlineDeck::SquadPlayerIds, Engine::kArray)
    .Field("_strategy", &OnlineDeck::_strategy)
    .Field("CaptainId", &OnlineDeck::CaptainId)
    .Field("AlternateCaptainId", &OnlineDeck::AlternateCaptainId)
    .Field("AlternateCaptain2Id", &OnlineDeck::AlternateCaptain2Id);

namespace {

// Null while there is no team manager, so callers test it before use. The pointer is to the
// manager's own deck, so changes made through it reach the club.
FranchiseDeck* ClubDeck() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    return manager ? &manager->GetDeck() : nullptr;
}

/// The club's own card of that id, squad first.
std::shared_ptr<PlayerCard> ClubCard(int modifiedId) {
    FranchiseDeck* club = ClubDeck();
    if (!club) return nullptr;
    // The squad and the collection have different types; the casts to their shared base let one
    // braced list hold both.
    for (PlayerCards* list :
         {static_cast<PlayerCards*>(&club->Squad()), static_cast<PlayerCards*>(&club->Cards())}) {
        for (const auto& card : *list) {
            if (card && card->ModifiedPlayerId() == modifiedId) return card;
        }
    }
    return nullptr;
}

bool IsDefence(PlayerPosition position) {
    return position == PlayerPosition::LeftDefend || position == PlayerPosition::RightDefend;
}

bool IsOffence(PlayerPosition position) {
    return position == PlayerPosition::Center || position == PlayerPosition::LeftWing ||
           position == PlayerPosition::RightWing;
}

// Used as the first half of a sort key, so unavailable cards drop below the others but stay in the
// list.
bool IsAvailable(const PlayerCard& card) {
    return !card.IsInjured(false) && !card.IsOutOfContract(false);
}

}  // namespace

// Resolves the ids slot by slot. Slots without an id or a card are null, so callers must check.
// The returned reference is to a member that the next call refills.
FranchiseSquad& OnlineDeck::Squad() {
    _squad.assign(HockeyConstants::kTeamPlayerCount, nullptr);
    if (SquadPlayerIds.empty()) return _squad;
    for (int slot = 0;
         slot < HockeyConstants::kTeamPlayerCount && slot < std::ssize(SquadPlayerIds); ++slot) {
        auto card = ClubCard(SquadPlayerIds[slot]);
        if (!card) {
            Log::Info("Updating OnlineDeck since squad player is missing from franchise.");
            // This cannot recurse: `UpdateFromFranchise()` finds cards through `ClubCard()` and
            // `Cards()`, not through `Squad()`. It keeps the number of ids when there are some, so
            // `slot` is still a valid index when the lookup is repeated.
            if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
                UpdateFromFranchise(manager->GetFranchise());
            card = ClubCard(SquadPlayerIds[slot]);
            if (!card)
                Log::Error(
                    "Squad player still missing from franchise after update. This should be "
                    "impossible.");
        }
        _squad[slot] = std::move(card);
    }
    // The averages depend on the cards just placed, so they are worked out after the last slot is
    // filled.
    _squad.RecalculateAverages();
    return _squad;
}

CardCollection& OnlineDeck::Cards() {
    _collection.clear();
    FranchiseDeck* club = ClubDeck();
    if (!club) return _collection;
    // Compares ids, not pointers, because the line-up stores only ids. A player in the club's own
    // squad can therefore still be outside this one.
    const auto outside = [this](const std::shared_ptr<PlayerCard>& card) {
        return card &&
               std::ranges::find(SquadPlayerIds, card->ModifiedPlayerId()) == SquadPlayerIds.end();
    };
    for (const auto& card : club->Squad()) {
        if (outside(card)) _collection.push_back(card);
    }
    for (const auto& card : club->Cards()) {
        if (outside(card)) _collection.push_back(card);
    }
    return _collection;
}

// The slot index, or -1 for null or for a card outside the line-up. Slot 0 is a real slot, so
// callers must not use the result as a truth value.
int OnlineDeck::SlotOf(const PlayerCard* card) const {
    if (!card) return -1;
    const auto found = std::ranges::find(SquadPlayerIds, card->ModifiedPlayerId());
    return found == SquadPlayerIds.end() ? -1 : static_cast<int>(found - SquadPlayerIds.begin());
}

// Exchanges two players by id. A goalie can only change places with a goalie, and at least one of
// the two must be in the line-up. If both are, their slots are traded; if only one is, the other
// takes its slot and the displaced card turns up in `Cards()` from the next call.
bool OnlineDeck::SwapPlayers(PlayerCard* playerA, PlayerCard* playerB) {
    if (!playerA || !playerB || playerA == playerB) return false;
    if ((playerA->Position == PlayerPosition::Goalie) !=
        (playerB->Position == PlayerPosition::Goalie))
        return false;
    const int a = SlotOf(playerA), b = SlotOf(playerB);
    if (a < 0 && b < 0) return false;
    if (a >= 0 && b >= 0) {
        std::swap(SquadPlayerIds[a], SquadPlayerIds[b]);
        return true;
    }
    // Reached only when a card would enter from outside. Provisional cards already in the line-up
    // can still trade slots, since that case has returned above.
    if (playerA->Provisional || playerB->Provisional) {
        Log::Info("Can't put provisional players in the lineup");
        return false;
    }
    if (a >= 0) {
        SquadPlayerIds[a] = playerB->ModifiedPlayerId();
    } else {
        SquadPlayerIds[b] = playerA->ModifiedPlayerId();
    }
    return true;
}

bool OnlineDeck::CanSwapPlayers(PlayerCard* playerA, PlayerCard* playerB) {
    if (!playerA || !playerB || playerA == playerB) return false;
    if ((playerA->Position == PlayerPosition::Goalie) !=
        (playerB->Position == PlayerPosition::Goalie))
        return false;
    const int a = SlotOf(playerA), b = SlotOf(playerB);
    if (a == -1 && b == -1) return false;
    if (a != 0 && b != 0) return true;
    return !playerA->Provisional && !playerB->Provisional;
}

// Ranks the eligible cards of squad and collection, deals them into four per skating position plus
// a starting goalie, and fills gaps from the spares. The new ids are gathered in a local list, so
// running out of goalies or skaters leaves the line-up as `Squad()` resolved it.
bool OnlineDeck::AutoArrange(bool ignoreAvailability) {
    FranchiseSquad& squad = Squad();
    std::vector<PlayerCard*> pool;
    for (const auto& card : squad) pool.push_back(card.get());
    for (const auto& card : Cards()) pool.push_back(card.get());
    // The reserve goalie is taken out of the pool and put back in the same slot below. Otherwise
    // the same card could also be chosen as the starter.
    PlayerCard* reserve = squad.At(FranchiseSquad::kReserveGoalie);
    std::erase_if(pool, [reserve](const PlayerCard* card) {
        return !card || card == reserve || card->Provisional;
    });
    // The key is a pair compared from its first part, so availability outweighs quality: a fit
    // card worth 60 comes before an injured one worth 90. With `ignoreAvailability` the first part
    // is true for all cards and only the value counts.
    Engine::StableSort(pool, std::greater(), [ignoreAvailability](const PlayerCard* card) {
        return std::pair(ignoreAvailability || IsAvailable(*card), card->GetSortValue());
    });
    // The captaincies below are taken from the front of the pool by index, so it must be long
    // enough for them.
    if (pool.size() < 3) return false;

    std::vector<PlayerCard*> goalies, spareDefence, spareOffence;
    std::map<PlayerPosition, std::vector<PlayerCard*>> byPosition;
    for (PlayerCard* card : pool) {
        if (card->Position == PlayerPosition::Goalie) {
            goalies.push_back(card);
            continue;
        }
        // The pool is already sorted, so the first four cards of a position are its best, and both
        // spare lists stay in order from best to worst.
        auto& own = byPosition[card->Position];
        if (own.size() < 4) {
            own.push_back(card);
        } else {
            (IsDefence(card->Position) ? spareDefence : spareOffence).push_back(card);
        }
    }
    if (goalies.empty()) return false;

    std::vector<int> ids(HockeyConstants::kTeamPlayerCount, 0);
    ids[FranchiseSquad::kGoalieStart] = goalies.front()->ModifiedPlayerId();
    ids[FranchiseSquad::kReserveGoalie] =
        reserve ? reserve->ModifiedPlayerId() : SquadPlayerIds[FranchiseSquad::kReserveGoalie];
    // A slot without its own player takes the next spare of its kind, and once those run out the
    // next of the other kind, so a club short of defenders still fills the squad.
    std::size_t nextDefence = 0, nextOffence = 0;
    // The two counters are shared by all the groups below, so a spare is handed out once. With
    // three left and five right defenders, the fifth right defender fills the fourth left slot.
    const auto spare = [&](bool defence) -> PlayerCard* {
        auto& own = defence ? spareDefence : spareOffence;
        auto& other = defence ? spareOffence : spareDefence;
        std::size_t& ownNext = defence ? nextDefence : nextOffence;
        std::size_t& otherNext = defence ? nextOffence : nextDefence;
        if (ownNext < own.size()) return own[ownNext++];
        if (otherNext < other.size()) return other[otherNext++];
        return nullptr;
    };
    struct Group {
        int first;
        PlayerPosition position;
    };
    // The order decides who gets spares first. Defence comes first, so when defenders run out it
    // can take a spare forward before the wings and centres are filled.
    for (const Group group : {Group{FranchiseSquad::kLeftDefenceStart, PlayerPosition::LeftDefend},
                              {FranchiseSquad::kRightDefenceStart, PlayerPosition::RightDefend},
                              {FranchiseSquad::kLeftWingStart, PlayerPosition::LeftWing},
                              {FranchiseSquad::kRightWingStart, PlayerPosition::RightWing},
                              {FranchiseSquad::kCenterStart, PlayerPosition::Center}}) {
        const auto& own = byPosition[group.position];
        for (int k = 0; k < 4; ++k) {
            PlayerCard* card = k < std::ssize(own) ? own[k] : spare(IsDefence(group.position));
            if (!card) {
                Log::Warning("The online squad cannot be arranged: too few skaters");
                return false;
            }
            ids[group.first + k] = card->ModifiedPlayerId();
        }
    }
    // Stored only once all slots have a player. The captaincies follow, then the announcement, so
    // listeners find the finished line-up.
    SquadPlayerIds = std::move(ids);
    for (std::size_t i = 0; i < kCaptaincies.size(); ++i) SetPlayerRole(kCaptaincies[i], pool[i]);
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
        manager->AnnounceSquadChange();
    return true;
}

// Maps a role to the field that holds its player's id, which lets the getter and the setter share
// one switch.
int* OnlineDeck::IdOf(SquadRole role) {
    switch (role) {
        case SquadRole::Captain: return &CaptainId;
        case SquadRole::AlternateCaptain: return &AlternateCaptainId;
        case SquadRole::AlternateCaptain2: return &AlternateCaptain2Id;
        default: return nullptr;
    }
}

PlayerCard* OnlineDeck::GetPlayerForRole(SquadRole role) {
    const int* id = IdOf(role);
    return id ? FindPlayerByModifiedId(*id) : nullptr;
}

// A captaincy role stores the player's id, replacing the previous holder. For a role without a
// field, the captaincy that the player holds in this deck is cleared instead.
bool OnlineDeck::SetPlayerRole(SquadRole role, PlayerCard* player) {
    if (!player) return false;
    if (int* id = IdOf(role)) {
        *id = player->ModifiedPlayerId();
    } else if (int* held = IdOf(player->GetSquadRole(this))) {
        *held = 0;
    }
    return true;
}

bool OnlineDeck::UnlockStrategyForLine(int line, Formation strategy) {
    // The club is unlocked too because `UpdateFromFranchise()` overwrites this deck's unlocked
    // strategies with the club's; an unlock made only here would be lost. The result tells of this
    // deck's line, not the club's.
    if (FranchiseDeck* club = ClubDeck()) club->UnlockStrategyForLine(line, strategy);
    auto* info = _strategy.GetLineStrategyInfo(line);
    return info && info->Unlock(strategy);
}

bool OnlineDeck::UnlockStrategyForLine(FranchiseLineStrategy::LineStrategyInfo* lineInfo,
                                       Formation strategy) {
    // A line of this deck's strategy goes through the overload above, so the club learns of it.
    // With a negative index only the given info is unlocked.
    const int line = _strategy.GetLineIndex(lineInfo);
    if (line >= 0) return UnlockStrategyForLine(line, strategy);
    return lineInfo && lineInfo->Unlock(strategy);
}

std::shared_ptr<HockeyTeamData> OnlineDeck::GetTeamData(const HockeyTeamData& baseTeam,
                                                        const TeamList& dataSource) {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!manager) return nullptr;
    const Franchise& club = manager->GetFranchise();
    // Works on a clone, so the name, players, kits and stadium set below do not alter the base
    // team.
    auto team = Engine::Clone(baseTeam);
    team->TeamName = club.TeamInfo().TeamName.value_or(baseTeam.TeamName);
    team->Abbreviation = club.TeamInfo().Abbreviation.value_or(baseTeam.Abbreviation);
    team->PlayerData.clear();
    // Called for its effect: it replaces ids whose card has left the club and refills `_squad`
    // before the players are read slot by slot.
    Squad();
    for (int slot = 0; slot < HockeyConstants::kTeamPlayerCount; ++slot) {
        auto player = GetPlayerDataByIndex(slot, dataSource);
        if (!player) {
            Log::Warning("The online team cannot be built: slot {} has no player", slot);
            return nullptr;
        }
        // Numbers follow the slot, so slot 0 wears 1 and slot 21 wears 22, which rules out
        // duplicates.
        player->ShirtNumber = slot + 1;
        team->PlayerData.push_back(std::move(player));
    }
    for (auto& kit : team->Kits)
        kit = std::make_shared<HockeyBase::KitData>(
            club.TeamInfo().GetKit(&kit == &team->Kits.front()));
    ApplyToTeamData(*team, /*withLineBoosts=*/true);
    team->StadiumSceneName =
        MatchGenerator::GetRemappedSceneName(EconomyController::GetUserStadiumItemName(), true);
    if (const auto console = EconomyController::GetUserJumbotronModelIndex())
        team->CentreConsole = *console;
    return team;
}

void OnlineDeck::CreateFromFranchise(Franchise& franchise) {
    SquadPlayerIds.assign(HockeyConstants::kTeamPlayerCount, 0);
    // Slots that are empty in the club keep id 0. The ids are copied, so later changes in the
    // club's squad order do not move players here.
    for (int slot = 0; slot < HockeyConstants::kTeamPlayerCount; ++slot) {
        if (const PlayerCard* card = franchise.Squad().At(slot))
            SquadPlayerIds[slot] = card->ModifiedPlayerId();
    }
    if (FranchiseDeck* club = ClubDeck()) {
        for (const SquadRole role : kCaptaincies) {
            if (PlayerCard* holder = club->GetPlayerForRole(role)) SetPlayerRole(role, holder);
        }
    }
    _strategy = franchise.Strategy();
}

// A slot that finds no substitute keeps its old id, so a later call can try again. Unlocked
// strategies are copied on every call with an existing line-up, but do not count towards the
// result.
bool OnlineDeck::UpdateFromFranchise(Franchise& franchise) {
    if (SquadPlayerIds.empty()) {
        Log::Info("SquadPlayerIds is null: Creating Online deck from Franchise.");
        CreateFromFranchise(franchise);
        return true;
    }
    bool mended = false;
    for (int slot = 0; slot < std::ssize(SquadPlayerIds); ++slot) {
        if (ClubCard(SquadPlayerIds[slot])) continue;
        if (PlayerCard* best = GetBestCollectionPlayerForPosition(
                FranchiseSquad::GetPositionForPlayerIndex(slot), true)) {
            // Written at once, because the next search goes through `Cards()`, which leaves out
            // ids in the line-up. Two missing slots therefore cannot receive the same substitute.
            SquadPlayerIds[slot] = best->ModifiedPlayerId();
            mended = true;
        }
    }
    for (int line = 0; line < FranchiseLineStrategy::kNumberOfLineGroups; ++line) {
        auto* own = _strategy.GetLineStrategyInfo(line);
        const auto* clubs = franchise.Strategy().GetLineStrategyInfo(line);
        if (own && clubs) own->Unlocked = clubs->Unlocked;
    }
    return mended;
}

PlayerCard* OnlineDeck::GetBestCollectionPlayerForPosition(PlayerPosition position,
                                                           bool ignoreAvailability) {
    std::vector<PlayerCard*> candidates;
    for (const auto& card : Cards()) {
        if (card && card->Position == position) candidates.push_back(card.get());
    }
    // A second pass accepts neighbouring positions: a missing left defender may be replaced by a
    // right one, a centre by a wing. Goalies are excluded, so a goal slot is not given to a
    // skater.
    if (candidates.empty() && position != PlayerPosition::Goalie) {
        for (const auto& card : Cards()) {
            if (card &&
                (IsDefence(position) ? IsDefence(card->Position) : IsOffence(card->Position)))
                candidates.push_back(card.get());
        }
    }
    if (candidates.empty()) return nullptr;
    Engine::StableSort(candidates, std::greater(), [ignoreAvailability](const PlayerCard* card) {
        return std::pair(ignoreAvailability || IsAvailable(*card), card->GetSortValue());
    });
    // The raw pointer outlives the next `Cards()` call, which only clears shared pointers, but it
    // depends on the club keeping the card.
    return candidates.front();
}

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
